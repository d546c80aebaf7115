#include "engine/frame_systems.h"

#include "api/audio.h"
#include "api/window_state.h"
#include "engine/components_of.h"

namespace sino {

void addStandardSystems(Runtime& runtime) {
  runtime.addFrameSystem([&runtime, sources = ComponentsOf<AudioChannel>()](double dt) mutable {
    // Sound stands still while the window is in the background.
    if (windowInBackground()) return;
    for (AudioChannel* a : sources.in(runtime))
      if (!a->destroyed()) a->advance(static_cast<float>(dt));
  });
  addContactSystem(runtime);
}

}  // namespace sino
