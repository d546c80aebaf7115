// The engine's own per-frame work after the behaviours.
#pragma once

#include "engine/runtime.h"

namespace sino {

// The audio model and the 2D trigger contacts.
void addStandardSystems(Runtime& runtime);
void addContactSystem(Runtime& runtime);

}  // namespace sino
