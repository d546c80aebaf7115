// One frame of the game, written once for every front end: input, the
// frame step, drawing, the end of the frame. The headless clock and the
// window differ only in what they supply for each part; neither spells
// the sequence out itself. Pacing between frames (the wall clock, vsync,
// awaiting work on other threads) stays with the front end.
#pragma once

#include <functional>

#include "api/input.h"
#include "engine/runtime.h"

namespace sino {

class UiInput;

// What a front end supplies for its frames. Every part but `frameTime`
// may be empty.
struct FrameParts {
  // Fills the frame's input record from the device's events; no game code
  // runs in it. False when the player asked to quit (the window closed):
  // then no frame runs.
  std::function<bool(FrameInput&)> gatherInput;
  // Takes the record's pointer and navigation events (presses, focus,
  // scrolling); null where nothing is drawn to point at.
  UiInput* ui = nullptr;
  // The seconds this frame steps, asked once input is gathered.
  std::function<double()> frameTime;
  // After the frame step, before drawing: what follows the model (the
  // sound device, the pointer's hover over what moved).
  std::function<void(double dt)> afterStep;
  // Draws and presents the frame; headless nothing is drawn.
  std::function<void()> draw;
};

// The frame's input step, at its start: the record's keys become the
// frame's (`Input::beginFrame`), a change of the window's background state
// applies, and `ui` (when given) takes the pointer and navigation events
// in order.
void takeInput(Runtime& runtime, UiInput* ui, const FrameInput& in);

// Runs one frame: input is gathered into one record and taken
// (`takeInput`), the runtime steps by `frameTime()`, `afterStep`, `draw`,
// and the runtime ends the frame. False, with nothing run, when
// `gatherInput` says quit.
bool runFrame(Runtime& runtime, const FrameParts& parts);

}  // namespace sino
