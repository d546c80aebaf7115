// The seconds the time joker adds, from the app shell; "0" for zero or less.
#pragma once

#include <cstdint>

#include "platform/scene.h"
#include "platform/ui.h"
#include "shell/ValueLabel.h"

namespace sino {

class ValorTiempo : public ValueLabel {
 public:
  static void describe(Describe<ValorTiempo>& d);
  Ref<Text> textoNumeroTiempo;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
};

}  // namespace sino
