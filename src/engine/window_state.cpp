/*
 * Holds one process-wide flag, atomic so that threads can share it.
 */
#include "api/window_state.h"

#include <atomic>

namespace sino {

namespace {
std::atomic<bool> background{false};
}

bool windowInBackground() {
  return background.load();
}
void setWindowInBackground(bool b) {
  background.store(b);
}

}  // namespace sino
