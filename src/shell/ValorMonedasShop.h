// The coins of the shop's video item, from the app shell, as "+N"; "+0" for
// zero or less.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/ValueLabel.h"

namespace sino {

class ValorMonedasShop : public ValueLabel {
 public:
  static void describe(Describe<ValorMonedasShop>& d);
  Ref<Text> textoNumeroMonedas;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
};

}  // namespace sino
