/*
 * Sequences one frame: keys queued while gathering input are latched before the runtime steps, so
 * they count in that same frame.
 */
#include "engine/frame_loop.h"

#include "engine/input_state.h"

namespace sino {

bool runFrame(Runtime& runtime, const FrameParts& parts) {
  if (parts.gatherInput && !parts.gatherInput()) return false;
  input::beginFrame();
  double dt = parts.frameTime();
  runtime.step(dt);
  if (parts.afterStep) parts.afterStep(dt);
  if (parts.draw) parts.draw();
  runtime.endFrame();
  return true;
}

}  // namespace sino
