// Sets up a pair of objects for a turn: before the first frame `from` is
// turned about the view axis to the y part of this object's rotation (as a
// quaternion), read as degrees, and `to` half a turn further; `originalZ`
// keeps the z part of this object's rotation. A flat rotation has no y part,
// so `from` ends at 0 degrees and `to` at 180. Angles are counterclockwise.
#pragma once

#include "api/scene.h"

namespace sino {

class RotateAnimation : public Behaviour {
 public:
  static void describe(Describe<RotateAnimation>& d);
  Ref<SceneObject> from;
  Ref<SceneObject> to;
  float originalZ = 0;
  void beforeFirstFrame() override;
};

}  // namespace sino
