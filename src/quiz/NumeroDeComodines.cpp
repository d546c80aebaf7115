/*
 * Each frame reads the joker's count from datosComodin and gives it to refreshLabel along with
 * numerodeComodines.
 */
#include "quiz/NumeroDeComodines.h"

#include "api/describe.h"
#include "common/NumberFormat.h"
#include "quiz/DatosComodin.h"

namespace sino {

void NumeroDeComodines::eachFrame(float) {
  std::int32_t n = datosComodin(tipoDeComodin).numero;
  // Only the text stops at zero: n itself is passed on, negative or not.
  refreshLabel(textoNumeroComodines, n, numerodeComodines, formatAtLeastZero(n));
}

void NumeroDeComodines::describe(Describe<NumeroDeComodines>& d) {
  d.field<&NumeroDeComodines::textoNumeroComodines>("textoNumeroComodines")
      .field<&NumeroDeComodines::numerodeComodines>("numerodeComodines")
      .field<&NumeroDeComodines::tipoDeComodin>("tipoDeComodin");
}

}  // namespace sino
