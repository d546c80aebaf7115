#include "engine/frame_systems.h"

#include "platform/audio.h"

namespace sino {

void addStandardSystems(Runtime& runtime) {
  runtime.addFrameSystem([&runtime](double dt) {
    for (Component* c : runtime.liveComponents())
      if (auto* a = dynamic_cast<AudioSource*>(c)) a->advance(static_cast<float>(dt));
  });
  addContactSystem(runtime);
}

}  // namespace sino
