#pragma once

#include "api/describe.h"

namespace sino {

// The app shell's classes in the registry.
void describeShell(Registry& reg);

}  // namespace sino
