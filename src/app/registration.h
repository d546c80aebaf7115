#pragma once

#include "platform/registry.h"

namespace sino {

// Every class of the engine and the game, in one registry. Safe to call
// again: a filled registry is left as it is.
void describeAllClasses(Registry& reg);

}  // namespace sino
