/*
 * Hides its own object before the first frame when the quiz controller's game type is SI_O_NO.
 */
#include "quiz/QuitarElementoComodin.h"

#include "api/describe.h"
#include "quiz/MotorJuego.h"

namespace sino {

void QuitarElementoComodin::CompruebaQuitarComodines() {
  MotorJuego* quiz = MotorJuego::instance;
  // With no controller yet, the object is left as it is.
  if (quiz && quiz->tipoJuego == JUEGO::SI_O_NO) object()->hide();
}

void QuitarElementoComodin::describe(Describe<QuitarElementoComodin>& d) {
  d.op<&QuitarElementoComodin::CompruebaQuitarComodines>("CompruebaQuitarComodines");
}

}  // namespace sino
