// A player's session on the real game, for tests, the benchmarks and the
// screen pictures: GameApp headless on the fixed 60 Hz clock, offline, on a fresh
// data folder, driven by pressing the shipped layout's buttons as the
// headless driver's `press` does. Optionally every frame is also drawn by
// the software renderer, as the window would draw it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "api/settings.h"
#include "api/ui.h"
#include "app/game_app.h"
#include "backends/headless/headless_clock.h"
#include "quiz/MotorJuego.h"

namespace sino::testing_support {

class Session {
 public:
  // The paths of the shipped layout a session presses.
  static constexpr const char* kPlay = "/Canvas/Menu/Buttons/Play";
  static constexpr const char* kGo = "/Canvas/BeforePopup/Card/Go";
  static constexpr const char* kAlive = "/Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonTarlo_001";
  static constexpr const char* kDead = "/Canvas/Game/Question/Slot/PreguntaTarlo/Answers/BotonMuerto_002";
  static constexpr const char* kContinue = "/Canvas/LevelUp/PassedFrame/Continue";
  static constexpr const char* kSeePrize = "/Canvas/LevelUp/PassedFrame/SeePrize";
  static constexpr const char* kCard = "/Canvas/LevelUp/PrizeFrame/Cards/Card1";
  static constexpr const char* kPrizeContinue = "/Canvas/LevelUp/PrizeFrame/Continue";
  static constexpr const char* kNext = "/Canvas/Wrong/Next";
  static constexpr const char* kPolicyAccept = "/Canvas/Policy/Card/Accept";
  static constexpr const char* kNotNow = "/Canvas/ReviewCard/Backdrop/Card/NotNow";

  // `folder` is emptied and holds the data folder. With `acceptedPolicy`
  // the store says the policy was accepted, so the start goes logo ->
  // loading -> menu. `remote` names another remote configuration document
  // (a file) than the bundled one; the game then reads it as online.
  // `assets`: another assets folder (a generated bank).
  Session(const std::filesystem::path& folder, bool acceptedPolicy, const std::string& remote = {},
          const std::string& assets = SINO_SOURCE_ASSETS)
      : folder_(folder), clock_(60, false) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    Options o;
    o.headless = true;
    o.fresh = true;
    o.online = !remote.empty();
    o.seed = 1;
    o.dataDir = folder.string();
    o.assets = assets;
    o.remote = remote;
    app_ = std::make_unique<GameApp>(o);
    if (auto started = app_->start(); !started)
      error_ = started.error();
    else if (acceptedPolicy)
      app_->runtime().services().settings().setInt("POLITICA", 1);
  }
  ~Session() {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  const std::string& error() const { return error_; }
  Runtime& runtime() { return app_->runtime(); }
  GameApp& app() { return *app_; }
  // Called after every frame (to draw it, to sample memory).
  std::function<void()> afterFrame;

  void frame() {
    clock_.frame(runtime());
    if (afterFrame) afterFrame();
  }
  void seconds(double s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5); i < n; ++i) frame();
  }
  SceneObject* at(const char* path) { return runtime().findByPath(path); }
  bool shown(const char* path) {
    SceneObject* o = at(path);
    return o && o->shownInTree();
  }
  // Presses the button on `path` when it is shown; false when it is not.
  bool press(const char* path) {
    SceneObject* o = at(path);
    Button* b = o ? o->get<Button>() : nullptr;
    if (!b || !o->shownInTree() || !b->usable) return false;
    b->press();
    return true;
  }

  // From the main menu, the level list or a screen between levels, on to
  // the next question: presses what the game offers (play, go, continue,
  // see the prize and a card, next, not now to the review card) until an
  // answer can be given. False
  // when no question came within `limit` seconds.
  bool toQuestion(double limit = 20) {
    for (double t = 0; t < limit; t += 0.1) {
      if (questionReady()) return true;
      press(kNotNow) || press(kPlay) || press(kGo) || press(kContinue) || press(kSeePrize) ||
          press(kPrizeContinue) || press(kCard) || press(kNext);
      seconds(0.1);
    }
    return questionReady();
  }
  bool questionReady() {
    MotorJuego* quiz = MotorJuego::instance;
    return quiz && shown(kAlive) && !shown(kGo) && !shown("/Canvas/Game/RightBanner") &&
           !shown("/Canvas/Game/WrongBanner");
  }
  // The level in play and whether its person is alive.
  int level() { return MotorJuego::instance ? MotorJuego::instance->numeroNivelTarlo : 0; }
  bool alive() {
    MotorJuego* quiz = MotorJuego::instance;
    std::size_t i = static_cast<std::size_t>(level() - 1);
    return quiz && i < quiz->questionsList.size() && !quiz->questionsList[i].muerto;
  }
  // Answers the question shown, rightly or not, and lets the verdict play
  // out (the banner, then the next screen).
  bool answer(bool right) {
    bool ok = press(alive() == right ? kAlive : kDead);
    seconds(1.2);
    return ok;
  }

 private:
  std::filesystem::path folder_;
  HeadlessClock clock_;
  std::unique_ptr<GameApp> app_;
  std::string error_;
};

}  // namespace sino::testing_support
