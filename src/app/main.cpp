// sino: the game. Without --headless it opens the window; with --headless
// --script FILE it runs the script on the fixed clock and exits.
#include <iostream>

#include "app/ad_commands.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/window_main.h"
#include "backends/headless/headless_clock.h"
#include "platform/system.h"
#include "engine/read_file.h"

using namespace sino;

namespace {

int runHeadless(GameApp& app) {
  const Options& o = app.options();
  HeadlessClock clock(o.fps, o.realtime);
  if (o.script.empty()) {
    // Without a script the game runs until it quits by itself.
    while (!app.quitRequested()) clock.frame(app.runtime());
    return 0;
  }
  std::optional<std::string> text = readWholeFile(o.script);
  if (!text) {
    std::cerr << "sino: cannot read the script " << o.script << std::endl;
    return 2;
  }
  DriverHooks hooks;
  hooks.fps = clock.fps();
  hooks.frame = [&] { clock.frame(app.runtime()); };
  hooks.quit = [&] { return app.quitRequested(); };
  hooks.screenshot = screenshotHook(app);
  hooks.commands.push_back(adCommands(app.localAds()));
  Driver driver(app.runtime(), hooks, std::cout, std::cerr);
  return driver.run(*text, o.script);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "sino: " << parsed.error << "\n" << usage();
    return 2;
  }
  if (parsed.options.version) {
    std::cout << "sino " << SINO_VERSION << std::endl;
    return 0;
  }
  GameApp app(parsed.options);
  if (auto error = app.start()) {
    std::cerr << "sino: " << *error << std::endl;
    return 2;
  }
  if (parsed.options.headless) return runHeadless(app);
  return runWindow(app);
}
