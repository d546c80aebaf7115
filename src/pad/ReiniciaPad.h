// The pad screen's restart button: throws the live pad away and opens a
// fresh one through the entry that opened it last.
#pragma once

#include "api/scene.h"

namespace sino {

class ConfiguraPad;

class ReiniciaPad : public Behaviour {
 public:
  static void describe(Describe<ReiniciaPad>& d);
  Ref<ConfiguraPad> botonMenuPad;
  void Reinicia();
};

}  // namespace sino
