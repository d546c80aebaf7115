// A driver script run against the whole game, headless and offline. The
// game is started once and kept (again after a script quits it); each
// script has a budget of frames, so that a long wait is no hang.
#include <ostream>

#include "app/driver.h"
#include "app/game_app.h"
#include "backends/headless/headless_clock.h"
#include "fuzz_support.h"

namespace {

constexpr int kFramesPerScript = 600;

sino::GameApp* startGame() {
  sino::Options o;
  o.headless = true;
  o.dataDir = (sino::fuzz::scratch() / "driver").string();
  o.fresh = true;
  o.online = false;
  o.remote = "off";
  o.seed = 1;
  o.today = "2026-12-24";
  auto* app = new sino::GameApp(o);
  if (auto started = app->start(); !started) __builtin_trap();  // the shipped game must start
  return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  // Never destroyed at exit: the game is always gone before the program's
  // own statics (the sound history, for one) in the real program.
  static GameApp* app = nullptr;
  if (!app || app->quitRequested()) {
    delete app;
    app = startGame();
  }
  HeadlessClock clock(app->options().fps, false);
  int frames = 0;
  DriverHooks hooks;
  hooks.fps = clock.fps();
  hooks.frame = [&] {
    ++frames;
    clock.frame(app->runtime());
  };
  hooks.nextInput = [&]() -> FrameInput& { return clock.nextInput(); };
  hooks.quit = [&] { return frames >= kFramesPerScript || app->quitRequested(); };
  hooks.ads = &app->localAds();
  hooks.analytics = &app->localAnalytics();
  hooks.review = &app->localReview();
  hooks.share = &app->localShare();
  std::ostream nowhere(nullptr);
  Driver driver(app->runtime(), app->registry(), hooks, nowhere, nowhere);
  (void)driver.run(std::string(fuzz::textOf(data, size)), "fuzz.sino");
  return 0;
}
