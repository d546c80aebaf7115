// A panel that a press shows and a second press hides three seconds later.
#pragma once

#include "api/scene.h"

namespace sino {

class ApareceScreenControlls : public Behaviour {
 public:
  static void describe(Describe<ApareceScreenControlls>& d);
  Ref<SceneObject> screenControlls;
  // Shows the panel; when it is shown already, hides it in three seconds.
  void ApareceSC();
  void DesapareceSC();
};

}  // namespace sino
