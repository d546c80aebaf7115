#include "shell/BuscaSoundSource.h"

#include "platform/audio.h"

namespace sino {

void BuscaSoundSource::Start() { objetoSoundSource = FindWithTag("SoundSource"); }

void BuscaSoundSource::SuenaClick() {
  GameObject* o = objetoSoundSource.get();
  AudioSource* channel = o ? o->GetComponent<AudioSource>() : nullptr;
  if (!channel) return;
  channel->Stop();
  channel->Play();
}

}  // namespace sino
