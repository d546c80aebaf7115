// The headless driver's commands of the share sheet: which target apps count
// as installed, and expectations on the last share request. Documented in
// docs/automation.md, "Commands of the share sheet".
#pragma once

#include "app/driver.h"

namespace sino {

class LocalShare;

// Handles lines starting with "share" or "expect share"/"expect shares";
// answers false to any other.
DriverHooks::Command shareCommands(LocalShare& sheet);

}  // namespace sino
