// One headless frame of the shipped layout, on the main menu and while a
// timed level counts down: the frame step and the end of the frame, as the
// headless driver runs them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "support/game_session.h"

namespace {

using sino::testing_support::Session;

constexpr const char* kTimed = "/Canvas/Menu/Buttons/Timed";
constexpr const char* kBack = "/Canvas/Game/Hud/Back";

void HeadlessMenuFrame(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_frame", true);
  if (!s.error().empty()) return state.SkipWithError(s.error().c_str());
  s.seconds(6);  // to the main menu
  for (auto _ : state) s.frame();
}

// A frame while a timed level counts down, with the question view, the
// timer bar, its star markers and the jokers on screen.
void HeadlessTimedLevelFrame(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_timed", true);
  if (!s.error().empty()) return state.SkipWithError(s.error().c_str());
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
BENCHMARK(HeadlessMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
