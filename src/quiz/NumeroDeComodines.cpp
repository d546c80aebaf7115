#include "quiz/NumeroDeComodines.h"

#include "quiz/DatosComodin.h"
#include "shell/NumberFormat.h"

namespace sino {

void NumeroDeComodines::eachFrame(float) {
  std::int32_t n = datosComodin(tipoDeComodin).numero;
  refreshLabel(textoNumeroComodines, n, numerodeComodines, formatAtLeastZero(n));
}

}  // namespace sino
