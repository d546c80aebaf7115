#include "engine/frame_systems.h"

#include "api/audio.h"
#include "api/window_state.h"
#include "engine/components_of.h"

namespace sino {

void addStandardSystems(Runtime& runtime) {
  runtime.addFrameSystem(
      [&runtime, sources = ComponentsOf<AudioChannel>()](double dt) mutable {
        // Sound stands still while the window is in the background.
        if (windowInBackground()) return;
        for (AudioChannel* a : sources.in(runtime))
          if (!a->destroyed()) a->advance(static_cast<float>(dt));
      },
      // Busy while a channel plays its clip or a one-shot: their clocks move.
      [&runtime, sources = ComponentsOf<AudioChannel>()]() mutable {
        for (AudioChannel* a : sources.in(runtime))
          if (!a->destroyed() && (a->isPlaying() || !a->onceSounds().empty())) return true;
        return false;
      });
  addContactSystem(runtime);
}

}  // namespace sino
