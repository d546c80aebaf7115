#include "shell/BuscaSoundSource.h"

#include "platform/audio.h"

namespace sino {

void BuscaSoundSource::beforeFirstFrame() { objetoSoundSource = scene().findTagged("SoundSource"); }

void BuscaSoundSource::SuenaClick() {
  SceneObject* o = objetoSoundSource.get();
  AudioChannel* channel = o ? o->get<AudioChannel>() : nullptr;
  if (!channel) return;
  channel->stop();
  channel->play();
}

}  // namespace sino
