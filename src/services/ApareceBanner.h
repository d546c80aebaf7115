// Shows a banner picture of the layout with a sound. It does not touch the
// ad service; `Aparece` is bound in the layout.
#pragma once

#include "api/audio.h"
#include "api/scene.h"

namespace sino {

class ApareceBanner : public Behaviour {
 public:
  static void describe(Describe<ApareceBanner>& d);
  Ref<SceneObject> banner;
  SoundClip sonido;
  Ref<AudioChannel> audioSource;

  void Aparece();
};

}  // namespace sino
