#pragma once

#include "api/describe.h"

namespace sino {

// The quiz's classes in the registry.
void describeQuiz(Registry& reg);

}  // namespace sino
