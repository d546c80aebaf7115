// A panel that a press shows and a second press hides three seconds later.
#pragma once

#include "api/scene.h"

namespace sino {

// "Controlls": the layout's spelling, kept; the plain word is "Controls".
class ApareceScreenControlls : public Behaviour {
 public:
  static void describe(Describe<ApareceScreenControlls>& d);
  Ref<SceneObject> screenControlls;  // the layout's spelling of "screenControls"
  // Shows the panel; when it is shown already, hides it in three seconds.
  void ApareceSC();
  void DesapareceSC();
};

}  // namespace sino
