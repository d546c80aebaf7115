// The HUD's coins: the app shell's coin count, "0" for zero or less.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/ValueLabel.h"

namespace sino {

class NumeroMonedas : public ValueLabel {
 public:
  static void describe(Describe<NumeroMonedas>& d);
  Ref<Text> textoNumeroMonedas;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
};

}  // namespace sino
