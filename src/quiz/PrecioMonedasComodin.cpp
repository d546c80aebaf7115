#include "quiz/PrecioMonedasComodin.h"

#include "quiz/DatosComodin.h"

namespace sino {

void PrecioMonedasComodin::eachFrame(float) {
  std::int32_t p = datosComodin(precioComodin).precio;
  refreshLabel(textoNumeroMonedas, p, numeroDeMonedas, std::to_string(p));
}

}  // namespace sino
