#pragma once

#include "platform/registry.h"

namespace sino {

// The app shell's classes in the registry.
void describeShell(Registry& reg);

}  // namespace sino
