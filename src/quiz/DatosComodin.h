// Count, price, reward and settings key of a joker kind, read from the app
// shell for the joker displays; zeros and an empty key without a shell.
#pragma once

#include <cstdint>
#include <string>

#include "common/Enumeraciones.h"

namespace sino {

struct DatosComodin {
  std::int32_t numero = 0;
  std::int32_t precio = 0;
  std::int32_t recompensa = 0;
  std::string key;
};
DatosComodin datosComodin(COMODIN_TIPO tipo);

}  // namespace sino
