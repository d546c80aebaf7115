#include "quiz/QuitarElementoComodin.h"

#include "quiz/MotorJuego.h"

namespace sino {

void QuitarElementoComodin::CompruebaQuitarComodines() {
  MotorJuego* quiz = MotorJuego::instance;
  if (quiz && quiz->tipoJuego == JUEGO::SI_O_NO) object()->hide();
}

}  // namespace sino
