// 2D trigger contacts: a contact box on a scene object; when two boxes
// start to overlap, each behaviour on either object hears onContact with
// the other object, once per new overlap.
#pragma once

#include "api/scene.h"

namespace sino {

class ContactBox : public Component {
 public:
  static void describe(Describe<ContactBox>& d);
  // The box, relative to the object's own rectangle; an empty size takes the whole rectangle.
  Vec2 offset;
  Vec2 size;
};

}  // namespace sino
