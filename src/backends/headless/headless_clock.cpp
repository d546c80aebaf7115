/*
 * Feeds runFrame() a constant time step and the input record left for it, then waits for the wall
 * clock or for background work.
 */
#include "backends/headless/headless_clock.h"

#include <thread>
#include <utility>

#include "engine/background_work.h"

namespace sino {

HeadlessClock::HeadlessClock(int fps, bool realtime)
    : fps_(fps > 0 ? fps : 60),
      step_(1.0 / (fps > 0 ? fps : 60)),
      realtime_(realtime),
      next_(std::chrono::steady_clock::now()) {
  parts_.gatherInput = [this](FrameInput& in) {
    in = std::exchange(nextInput_, {});
    return true;
  };
  parts_.frameTime = [step = step_] { return step; };
}

void HeadlessClock::frame(Runtime& runtime) {
  runFrame(runtime, parts_);
  if (realtime_) {
    // Each deadline counts from the previous one, not from now, so shorter waits make up for a
    // slow frame.
    next_ +=
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(step_));
    std::this_thread::sleep_until(next_);
  } else {
    background::awaitAll();
  }
}

}  // namespace sino
