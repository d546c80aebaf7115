// Faults in the game's own logic or data (an unknown operation name, a bad
// path): forgiving in play, loud in tests. The game logs and goes on; a test
// installs a handler that fails the test.
#pragma once

#include <functional>
#include <string_view>

namespace sino {

using FaultHandler = std::function<void(std::string_view)>;
void setFaultHandler(FaultHandler handler);

}  // namespace sino
