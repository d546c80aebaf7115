// The seconds the time joker adds, from the app shell; "0" for zero or less.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/ValueLabel.h"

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
