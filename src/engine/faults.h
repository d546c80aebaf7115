// Where faults reported through api/faults.h go besides the log: forgiving
// in play, loud in tests. The game logs and goes on; a test installs a
// handler that fails the test.
#pragma once

#include <functional>
#include <string_view>

namespace sino {

using FaultHandler = std::function<void(std::string_view)>;
void setFaultHandler(FaultHandler handler);

}  // namespace sino
