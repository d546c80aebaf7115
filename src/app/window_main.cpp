#include "app/window_main.h"

#include <iostream>

#include "app/game_app.h"

namespace sino {

#ifndef SINO_HAVE_SDL
int runWindow(GameApp&) {
  std::cerr << "sino: this build has no window; run it with --headless" << std::endl;
  return 2;
}

std::function<std::string(const std::string&)> screenshotHook(GameApp&) { return {}; }
#endif

}  // namespace sino
