// A list of strips in shuffled order: the children of `content` are
// shuffled when created and placed in that order before the first frame;
// setting `barajarOrden` shuffles them again on the next frame.
#pragma once

#include <vector>

#include "api/scene.h"

namespace sino {

class GeneraBotonesMemes : public Behaviour {
 public:
  static void describe(Describe<GeneraBotonesMemes>& d);
  std::vector<Ref<SceneObject>> botonesTiras;
  bool barajarOrden = false;
  Ref<SceneObject> content;

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  // Shuffles `botonesTiras` again and re-orders the children by it.
  void BarajarOrdenBotones();
};

}  // namespace sino
