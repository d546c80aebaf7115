// The HUD's lives: the app shell's life count, as the plain number.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"
#include "common/ValueLabel.h"

namespace sino {

class NumeroVidas : public ValueLabel {
 public:
  static void describe(Describe<NumeroVidas>& d);
  Ref<Text> numeroVidas;
  void eachFrame(float dt) override;

 private:
  std::string mostrado_;
};

}  // namespace sino
