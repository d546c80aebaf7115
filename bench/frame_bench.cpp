// One headless frame of the shipped layout, as the headless driver runs it
// (the frame step, the end of the frame and the interface's input update
// after it): on the main menu, while a
// timed level counts down, and on the level list; and the menu and the
// level list again with banks of 1,000, 10,000 and 100,000 questions (the
// level list keeps a window of tiles whatever the bank's size).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/ui_input.h"
#include "quiz/MotorJuego.h"
#include "quiz/QuestionDocument.h"
#include "support/game_session.h"

namespace {

using sino::testing_support::Session;

constexpr const char* kTimed = "/Canvas/Menu/Buttons/Timed";
constexpr const char* kLevels = "/Canvas/Menu/Buttons/Levels";
constexpr const char* kBack = "/Canvas/Game/Hud/Back";

// A remote configuration document whose bank has `questions` people, in
// document order; returns its path.
std::string remoteWithBank(int questions) {
  auto path = std::filesystem::temp_directory_path() /
              ("sino_bench_frame_bank_" + std::to_string(questions) + ".json");
  std::string bank, order;
  for (int i = 1; i <= questions; ++i) {
    std::string n = std::to_string(i);
    if (i > 1) {
      bank += "\\n";
      order += ' ';
    }
    bank += n + ",Person " + n + (i % 2 ? ",TRUE,01/01/1990" : ",FALSE,") + ",wikipedia.org/wiki/P" + n +
            ",Cine,R1," + std::to_string(20 + i % 70);
    order += sino::identifierOf(i);
  }
  std::ofstream(path)
      << "{\"version\": \"1.0.0\", \"urlUpdate\": \"https://sino.example/store\", \"maximoPreguntas\": 0, "
         "\"preguntasTxtTarlo\": \""
      << bank << "\", \"order\": \"" << order << "\"}";
  return path.string();
}

std::string remoteFor(const benchmark::State& state) {
  return state.range(0) > 0 ? remoteWithBank(static_cast<int>(state.range(0))) : std::string();
}

// After each frame the interface's input update runs, as the headless
// driver runs it; the returned object must outlive the session's frames.
std::unique_ptr<sino::UiInput> withInput(Session& s) {
  auto ui = std::make_unique<sino::UiInput>(s.runtime());
  s.afterFrame = [ui = ui.get()] { ui->update(); };
  return ui;
}

void countTiles(benchmark::State& state) {
  sino::MotorJuego* quiz = sino::MotorJuego::instance;
  state.counters["tiles"] = quiz ? static_cast<double>(quiz->botonesNiveles.size()) : 0;
}

// The main menu; range 0 is the shipped bank, else a bank of that many people.
void HeadlessMenuFrame(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_frame", true, remoteFor(state));
  if (!s.error().empty()) return state.SkipWithError(s.error().c_str());
  auto ui = withInput(s);
  s.seconds(6);  // to the main menu
  if (!s.shown(kLevels)) return state.SkipWithError("the main menu did not come");
  countTiles(state);
  for (auto _ : state) s.frame();
}

// The level list, with its window of tiles over the bank.
void HeadlessLevelListFrame(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_frame_levels", true, remoteFor(state));
  if (!s.error().empty()) return state.SkipWithError(s.error().c_str());
  auto ui = withInput(s);
  s.seconds(6);
  if (!s.press(kLevels)) return state.SkipWithError("no level list button on the main menu");
  s.seconds(0.5);
  countTiles(state);
  for (auto _ : state) s.frame();
}

// A frame while a timed level counts down, with the question view, the
// timer bar, its star markers and the jokers on screen.
void HeadlessTimedLevelFrame(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_timed", true);
  if (!s.error().empty()) return state.SkipWithError(s.error().c_str());
  auto ui = withInput(s);
  // From the main menu into a timed level whose timer runs; false when a
  // button it needs is not on screen.
  auto startTimedLevel = [&] {
    bool ok = s.press(kTimed);
    s.seconds(0.2);
    ok = ok && s.press(Session::kGo);
    s.seconds(0.1);
    return ok;
  };
  s.seconds(6);
  if (!startTimedLevel()) return state.SkipWithError("no timed level from the main menu");
  // The level time is 15 s; every measured stretch stays inside it.
  int frames = 0;
  for (auto _ : state) {
    s.frame();
    if (++frames == 600) {
      state.PauseTiming();
      bool back = s.press(kBack);
      s.seconds(0.2);
      if (!back || !startTimedLevel()) return state.SkipWithError("no way back into a timed level");
      frames = 0;
      state.ResumeTiming();
    }
  }
}

}  // namespace

BENCHMARK(HeadlessTimedLevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(HeadlessMenuFrame)
    ->ArgName("bank")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(HeadlessLevelListFrame)
    ->ArgName("bank")
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
