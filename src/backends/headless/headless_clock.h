// The headless front end: a fixed clock of 1/fps seconds per frame, no
// window, no input but what a script sends, and a silent mixer (the audio
// model still tracks what plays and for how long).
#pragma once

#include <chrono>

#include "engine/runtime.h"

namespace sino {

class HeadlessClock {
 public:
  HeadlessClock(int fps, bool realtime);
  // Runs one whole frame: input, the frame step, the end of the frame. Unless
  // paced by the wall clock, it then waits for work on other threads.
  void frame(Runtime& runtime);
  double step() const { return step_; }
  int fps() const { return fps_; }

 private:
  int fps_;
  double step_;
  bool realtime_;
  std::chrono::steady_clock::time_point next_;
};

}  // namespace sino
