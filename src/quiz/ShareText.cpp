/*
 * Pairs the component's five fields with their described names; it describes data only, no
 * operations.
 */
#include "quiz/ShareText.h"

#include "api/describe.h"

namespace sino {

void ShareText::describe(Describe<ShareText>& d) {
  // Each string repeats its member's spelling, so rename both together.
  d.field<&ShareText::textoRespuestaBoton>("textoRespuestaBoton")
      .field<&ShareText::iconoJuego>("iconoJuego")
      .field<&ShareText::iconoShare>("iconoShare")
      .field<&ShareText::objetoManeger>("objetoManeger")
      .field<&ShareText::estadoPantallaPartida>("estadoPantallaPartida");
}

}  // namespace sino
