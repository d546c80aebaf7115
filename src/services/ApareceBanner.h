// Shows a banner graphic of the layout with a sound. It does not touch the
// ad service; `Aparece` is bound in the layout.
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace sino {

class ApareceBanner : public Behaviour {
 public:
  Ref<GameObject> banner;
  AudioClip sonido;
  Ref<AudioSource> audioSource;

  void Aparece();
};

}  // namespace sino
