// Lists its own children, in order, before the first frame.
#pragma once

#include <vector>

#include "api/scene.h"

namespace sino {

class GeneraBotonesVideos : public Behaviour {
 public:
  static void describe(Describe<GeneraBotonesVideos>& d);
  std::vector<Ref<SceneObject>> botonesVideos;
  void beforeFirstFrame() override;
};

}  // namespace sino
