#include "backends/headless/headless_clock.h"

#include <thread>

#include "engine/background_work.h"

namespace sino {

HeadlessClock::HeadlessClock(int fps, bool realtime)
    : fps_(fps > 0 ? fps : 60), step_(1.0 / (fps > 0 ? fps : 60)), realtime_(realtime),
      next_(std::chrono::steady_clock::now()) {
  // A script's input (`key back`) is set between frames, so there is none to gather.
  parts_.frameTime = [step = step_] { return step; };
}

void HeadlessClock::frame(Runtime& runtime) {
  runFrame(runtime, parts_);
  if (realtime_) {
    next_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step_));
    std::this_thread::sleep_until(next_);
  } else {
    background::awaitAll();
  }
}

}  // namespace sino
