// The headless front end: a fixed clock of 1/fps seconds per frame, no
// window, no input but what a script or a test puts in the next frame's
// record, and a silent mixer (the audio model still tracks what plays and
// for how long).
#pragma once

#include <chrono>

#include "engine/frame_loop.h"
#include "engine/runtime.h"

namespace sino {

class HeadlessClock {
 public:
  HeadlessClock(int fps, bool realtime);
  HeadlessClock(const HeadlessClock&) = delete;
  HeadlessClock& operator=(const HeadlessClock&) = delete;
  // Runs one whole frame on the fixed step (engine/frame_loop.h), nothing
  // drawn. Paced by the wall clock it then waits for the next tick; else it
  // waits for work on other threads, so that runs repeat.
  void frame(Runtime& runtime);
  double step() const { return step_; }
  // The record the next frame takes (the back key, typed keys), written
  // between frames.
  FrameInput& nextInput() { return nextInput_; }
  int fps() const { return fps_; }

 private:
  int fps_;
  double step_;
  bool realtime_;
  std::chrono::steady_clock::time_point next_;
  FrameParts parts_;
  FrameInput nextInput_;
};

}  // namespace sino
