#pragma once

#include "api/describe.h"

namespace sino {

// The sound-effects pad's classes in the registry.
void describePad(Registry& reg);

}  // namespace sino
