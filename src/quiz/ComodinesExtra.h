// The jokers a rewarded video gives, as "+N".
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"
#include "common/ValueLabel.h"

namespace sino {

class ComodinesExtra : public ValueLabel {
 public:
  static void describe(Describe<ComodinesExtra>& d);
  Ref<Text> textoNumComExtra;
  std::int32_t numeroDeComExtra = 0;
  COMODIN_TIPO comodinesExtras = COMODIN_TIPO::TIEMPO;
  void eachFrame(float dt) override;
};

}  // namespace sino
