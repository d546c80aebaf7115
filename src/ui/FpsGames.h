// A frame-rate readout: while `activarFPS`, the `fps` label shows "FPS: "
// and 1 / the frame's length; otherwise it is hidden. The key in
// `teclaConmuta` (a letter or digit; empty: none) switches it on and off,
// and so does `ConmutaFPS`. The label must not be on this object (hiding it
// would stop this behaviour).
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class FpsGames : public Behaviour {
 public:
  static void describe(Describe<FpsGames>& d);
  bool activarFPS = false;
  Ref<Text> fps;
  std::string teclaConmuta;

  void eachFrame(float dt) override;
  void ConmutaFPS();
};

}  // namespace sino
