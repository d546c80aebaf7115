/*
 * Each frame takes the chosen joker's price from datosComodin and passes it to refreshLabel as a
 * number and as decimal text, along with numeroDeMonedas, the value kept here.
 */
#include "quiz/PrecioMonedasComodin.h"

#include "api/describe.h"
#include "quiz/DatosComodin.h"

namespace sino {

void PrecioMonedasComodin::eachFrame(float) {
  std::int32_t p = datosComodin(precioComodin).precio;
  refreshLabel(textoNumeroMonedas, p, numeroDeMonedas, std::to_string(p));
}

void PrecioMonedasComodin::describe(Describe<PrecioMonedasComodin>& d) {
  d.field<&PrecioMonedasComodin::textoNumeroMonedas>("textoNumeroMonedas")
      .field<&PrecioMonedasComodin::numeroDeMonedas>("numeroDeMonedas")
      .field<&PrecioMonedasComodin::precioComodin>("precioComodin");
}

}  // namespace sino
