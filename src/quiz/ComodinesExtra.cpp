/*
 * Rereads the reward of the joker kind in comodinesExtras each frame and passes it to refreshLabel
 * with a plus sign, so a reward of 2 becomes "+2".
 */
#include "quiz/ComodinesExtra.h"

#include "api/describe.h"
#include "quiz/DatosComodin.h"

namespace sino {

void ComodinesExtra::eachFrame(float) {
  std::int32_t r = datosComodin(comodinesExtras).recompensa;
  refreshLabel(textoNumComExtra, r, numeroDeComExtra, "+" + std::to_string(r));
}

void ComodinesExtra::describe(Describe<ComodinesExtra>& d) {
  d.field<&ComodinesExtra::textoNumComExtra>("textoNumComExtra")
      .field<&ComodinesExtra::numeroDeComExtra>("numeroDeComExtra")
      .field<&ComodinesExtra::comodinesExtras>("comodinesExtras");
}

}  // namespace sino
