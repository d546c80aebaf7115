#pragma once

#include "api/describe.h"

namespace sino {

// The online services' classes in the registry.
void describeServices(Registry& reg);

}  // namespace sino
