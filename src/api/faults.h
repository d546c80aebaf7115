// Faults in the game's own logic or data (an unknown operation name, a bad
// path): logged always; a test build turns each into a failure.
#pragma once

#include <string_view>

namespace sino {

void reportFault(std::string_view message);

}  // namespace sino
