/*
 * Looks up the object tagged "SoundSource" before the first frame and, on each click, restarts its
 * audio channel, doing nothing when the object or its channel is missing.
 */
#include "shell/BuscaSoundSource.h"

#include "api/audio.h"
#include "api/describe.h"

namespace sino {

void BuscaSoundSource::beforeFirstFrame() {
  objetoSoundSource = scene().findTagged("SoundSource");
}

void BuscaSoundSource::SuenaClick() {
  SceneObject* o = objetoSoundSource.get();
  AudioChannel* channel = o ? o->get<AudioChannel>() : nullptr;
  if (!channel) return;
  channel->stop();
  channel->play();
}

void BuscaSoundSource::describe(Describe<BuscaSoundSource>& d) {
  d.field<&BuscaSoundSource::objetoSoundSource>("objetoSoundSource")
      .op<&BuscaSoundSource::SuenaClick>("SuenaClick");
}

}  // namespace sino
