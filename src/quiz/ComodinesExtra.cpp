#include "quiz/ComodinesExtra.h"

#include "quiz/DatosComodin.h"

namespace sino {

void ComodinesExtra::eachFrame(float) {
  std::int32_t r = datosComodin(comodinesExtras).recompensa;
  refreshLabel(textoNumComExtra, r, numeroDeComExtra, "+" + std::to_string(r));
}

}  // namespace sino
