// The headless driver's commands of the analytics and store review stand-ins:
// expectations on the events logged, and steering of the review flow.
// Documented in docs/automation.md, "Commands of analytics and the review".
#pragma once

#include "app/driver.h"

namespace sino {

class LocalAnalytics;
class LocalReview;

// Handles "expect event" and "expect events"; answers false to any other line.
DriverHooks::Command analyticsCommands(LocalAnalytics& analytics);
// Handles lines starting with "review" or "expect review"; answers false to any other.
DriverHooks::Command reviewCommands(LocalReview& review);

}  // namespace sino
