#pragma once

#include "api/describe.h"

namespace sino {

// Every class of the engine and the game, into an empty registry.
void describeAllClasses(Registry& reg);

}  // namespace sino
