// The engine's own per-frame work after the behaviours: the audio model.
#pragma once

#include "engine/runtime.h"

namespace sino {

void addStandardSystems(Runtime& runtime);

}  // namespace sino
