// The count of a joker the player holds; "0" for zero or less.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"
#include "common/ValueLabel.h"

namespace sino {

class NumeroDeComodines : public ValueLabel {
 public:
  static void describe(Describe<NumeroDeComodines>& d);
  Ref<Text> textoNumeroComodines;
  std::int32_t numerodeComodines = 0;
  COMODIN_TIPO tipoDeComodin = COMODIN_TIPO::TIEMPO;
  void eachFrame(float dt) override;
};

}  // namespace sino
