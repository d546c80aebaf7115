#include "ui/RotateAnimation.h"

#include <cmath>

#include "api/describe.h"
#include "api/ui.h"

namespace sino {

namespace {
// The y and z parts of the quaternion of a turn by `degrees` about the view
// axis: (0, 0, sin(a/2), cos(a/2)).
float parteY(float) {
  return 0;
}
float parteZ(float degrees) {
  return std::sin(degrees * 0.5f * 3.14159265f / 180);
}
}  // namespace

void RotateAnimation::beforeFirstFrame() {
  float propia = rotationYUp(*object());
  if (SceneObject* f = from.get()) {
    setRotationYUp(*f, parteY(propia));
    if (SceneObject* t = to.get()) setRotationYUp(*t, parteY(rotationYUp(*f)) + 180);
  }
  originalZ = parteZ(propia);
}

void RotateAnimation::describe(Describe<RotateAnimation>& d) {
  d.field<&RotateAnimation::from>("from")
      .field<&RotateAnimation::to>("to")
      .field<&RotateAnimation::originalZ>("originalZ");
}

}  // namespace sino
