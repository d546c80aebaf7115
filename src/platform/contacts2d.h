// 2D trigger contacts: a box collider on a scene object; when two colliders
// start to overlap, each behaviour on either object hears OnTriggerEnter2D
// with the other object, once per new overlap.
#pragma once

#include "platform/scene.h"

namespace sino {

class BoxCollider2D : public Component {
 public:
  // The box, relative to the object's own rectangle; an empty size takes the whole rectangle.
  Vec2 offset;
  Vec2 size;
  bool isTrigger = true;
};

}  // namespace sino
