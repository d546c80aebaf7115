#include "engine/frame_systems.h"

#include "engine/components_of.h"
#include "platform/audio.h"

namespace sino {

void addStandardSystems(Runtime& runtime) {
  runtime.addFrameSystem([&runtime, sources = ComponentsOf<AudioChannel>()](double dt) mutable {
    for (AudioChannel* a : sources.in(runtime))
      if (!a->destroyed()) a->advance(static_cast<float>(dt));
  });
  addContactSystem(runtime);
}

}  // namespace sino
