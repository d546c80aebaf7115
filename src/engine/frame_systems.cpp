#include "engine/frame_systems.h"

#include "engine/components_of.h"
#include "platform/audio.h"

namespace sino {

void addStandardSystems(Runtime& runtime) {
  runtime.addFrameSystem([&runtime, sources = ComponentsOf<AudioSource>()](double dt) mutable {
    for (AudioSource* a : sources.in(runtime))
      if (!a->destroyed()) a->advance(static_cast<float>(dt));
  });
  addContactSystem(runtime);
}

}  // namespace sino
