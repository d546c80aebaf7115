#pragma once

#include "api/describe.h"

namespace sino {

// Lists the interface behaviours' classes.
void describeUi(Registry& reg);

}  // namespace sino
