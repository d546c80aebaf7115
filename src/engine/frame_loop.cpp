/*
 * Runs one frame in a fixed order, so the step already sees the input gathered for this frame.
 */
#include "engine/frame_loop.h"

#include "api/window_state.h"
#include "engine/ui_input.h"

namespace sino {

void takeInput(Runtime& runtime, UiInput* ui, const FrameInput& in) {
  runtime.input().beginFrame(in);
  // An unset value leaves the window's background state as it was.
  if (in.background) setWindowInBackground(*in.background);
  if (ui) ui->take(in);
}

bool runFrame(Runtime& runtime, const FrameParts& parts) {
  FrameInput in;
  if (parts.gatherInput && !parts.gatherInput(in)) return false;
  takeInput(runtime, parts.ui, in);
  double dt = parts.frameTime();
  runtime.step(dt);
  if (parts.afterStep) parts.afterStep(dt);
  if (parts.draw) parts.draw();
  runtime.endFrame();
  return true;
}

}  // namespace sino
