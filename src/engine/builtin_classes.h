// The engine's own classes in the registry: the object operations, widgets,
// audio channels, colliders and render targets.
#pragma once

#include "platform/registry.h"

namespace sino {

void describeEngineClasses(Registry& reg);

}  // namespace sino
