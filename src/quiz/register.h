#pragma once

#include "platform/registry.h"

namespace sino {

// The quiz's classes in the registry.
void describeQuiz(Registry& reg);

}  // namespace sino
