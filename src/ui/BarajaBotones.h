// Shuffles the buttons under `content` once the settings store says so
// ("CountStart" above 0): before the first frame, or `tiempoEmpiezaBarajar`
// seconds after it, and once more on the frame after that shuffle.
#pragma once

#include <cstdint>
#include <vector>

#include "api/scene.h"

namespace sino {

class BarajaBotones : public Behaviour {
 public:
  static void describe(Describe<BarajaBotones>& d);
  std::vector<Ref<SceneObject>> botones;
  bool barajarOrden = false;
  float tiempoEmpiezaBarajar = 0;  // seconds after the first frame; 0 or less: at once
  Ref<SceneObject> content;        // its children are the buttons
  bool barajado = false;
  std::int32_t countStart = 0;  // "CountStart" of the settings store

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  // Nothing while `countStart` is 0 or less; else the children of `content`
  // are shuffled and re-ordered.
  void BarajarOrdenBotones();
};

}  // namespace sino
