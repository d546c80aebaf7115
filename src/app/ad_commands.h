// The headless driver's commands of the ad network: steering the local ad
// service (fill, latency, a failing show, watching or closing the card on
// screen) and expectations on what it shows. Documented in
// docs/automation.md, "Commands of the ad network".
#pragma once

#include "app/driver.h"

namespace sino {

class LocalAds;

// Handles lines starting with "ads" or "expect ad"; answers false to any other.
DriverHooks::Command adCommands(LocalAds& ads);

}  // namespace sino
