// sino: the game. Without --headless it opens the window; with --headless
// --script FILE it runs the script on the fixed clock and exits.
#include <iostream>

#include "api/system.h"
#include "app/command_table.h"
#include "app/driver.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/window_main.h"
#include "backends/headless/headless_clock.h"
#include "engine/read_file.h"

using namespace sino;

namespace {

int runHeadless(GameApp& app, const std::optional<std::string>& script) {
  const Options& o = app.options();
  HeadlessClock clock(o.fps, o.realtime);
  if (!script) {
    // Without a script the game runs until it quits by itself.
    while (!app.quitRequested()) clock.frame(app.runtime());
    return 0;
  }
  DriverHooks hooks;
  hooks.fps = clock.fps();
  hooks.frame = [&] { clock.frame(app.runtime()); };
  hooks.nextInput = [&]() -> FrameInput& { return clock.nextInput(); };
  hooks.quit = [&] { return app.quitRequested(); };
  hooks.screenshot = screenshotHook(app);
  hooks.ads = &app.localAds();
  hooks.analytics = &app.localAnalytics();
  hooks.review = &app.localReview();
  hooks.share = &app.localShare();
  Driver driver(app.runtime(), app.registry(), hooks, std::cout, std::cerr);
  return driver.run(*script, o.script);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  ParsedOptions parsed = parseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "sino: " << parsed.error << "\n" << usage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << help() << std::flush;
    return 0;
  }
  if (parsed.options.helpScript) {
    std::cout << scriptHelp() << std::flush;
    return 0;
  }
  if (parsed.options.version) {
    std::cout << "sino " << SINO_VERSION << std::endl;
    return 0;
  }
  // A script that cannot be read stops the run before the game starts, so
  // a mistyped name touches no data folder.
  std::optional<std::string> script;
  if (!parsed.options.script.empty()) {
    std::string why;
    script = readWholeFile(parsed.options.script, &why);
    if (!script) {
      std::cerr << "sino: cannot read the script " << parsed.options.script << ": " << why << std::endl;
      return 2;
    }
  }
  GameApp app(parsed.options);
  if (auto started = app.start(); !started) {
    std::cerr << "sino: " << started.error() << std::endl;
    // A folder in use is no fault of the command line: a status of its own.
    return app.dataFolderInUse() ? 3 : 2;
  }
  if (parsed.options.headless) return runHeadless(app, script);
  return runWindow(app);
}
