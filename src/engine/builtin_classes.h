// The engine's own classes in the registry: the object's own operations,
// widgets, audio channels, contact boxes and render targets.
#pragma once

#include "api/describe.h"

namespace sino {

void describeEngineClasses(Registry& reg);

}  // namespace sino
