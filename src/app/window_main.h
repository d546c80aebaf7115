// The windowed game and the drawing hooks the headless driver uses; both
// need the drawing backend, and say so when the build lacks it.
#pragma once

#include <functional>
#include <string>

#include "api/result.h"

namespace sino {

class GameApp;

// Runs the game in a window until it quits; the exit status.
int runWindow(GameApp& app);
// Renders the current frame to a PNG file for the driver's `screenshot`;
// empty when this build cannot draw.
std::function<Result<>(const std::string&)> screenshotHook(GameApp& app);

}  // namespace sino
