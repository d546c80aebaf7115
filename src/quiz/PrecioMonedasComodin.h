// The price of a joker in coins.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"
#include "common/ValueLabel.h"

namespace sino {

class PrecioMonedasComodin : public ValueLabel {
 public:
  static void describe(Describe<PrecioMonedasComodin>& d);
  Ref<Text> textoNumeroMonedas;
  std::int32_t numeroDeMonedas = 0;
  COMODIN_TIPO precioComodin = COMODIN_TIPO::TIEMPO;
  void eachFrame(float dt) override;
};

}  // namespace sino
