// A click for buttons: finds the sound channel when first enabled and
// replays that channel's own clip from its start.
#pragma once

#include "api/scene.h"

namespace sino {

class BuscaSoundSource : public Behaviour {
 public:
  static void describe(Describe<BuscaSoundSource>& d);
  Ref<SceneObject> objetoSoundSource;
  void beforeFirstFrame() override;
  void SuenaClick();
};

}  // namespace sino
