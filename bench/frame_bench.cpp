// One headless frame of the shipped layout, on the main menu: the frame
// step and the end of the frame, as the headless driver runs them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "backends/headless/headless_clock.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace {

void HeadlessMenuFrame(benchmark::State& state) {
  std::string data = (std::filesystem::temp_directory_path() / "sino_bench_frame").string();
  sino::Options options;
  options.headless = true;
  options.fresh = true;
  options.dataDir = data;
  options.online = false;
  options.seed = 1;
  sino::GameApp app(options);
  if (auto error = app.start()) {
    state.SkipWithError(error->c_str());
    return;
  }
  sino::HeadlessClock clock(60, false);
  sino::settings().SetInt("POLITICA", 1);
  for (int i = 0; i < 60 * 6; ++i) clock.frame(app.runtime());  // to the main menu
  for (auto _ : state) clock.frame(app.runtime());
}

// A frame while a timed level counts down, with the question view, the
// timer bar, its star markers and the jokers on screen.
void HeadlessTimedLevelFrame(benchmark::State& state) {
  std::string data = (std::filesystem::temp_directory_path() / "sino_bench_timed").string();
  sino::Options options;
  options.headless = true;
  options.fresh = true;
  options.dataDir = data;
  options.online = false;
  options.seed = 1;
  sino::GameApp app(options);
  if (auto error = app.start()) {
    state.SkipWithError(error->c_str());
    return;
  }
  sino::HeadlessClock clock(60, false);
  sino::settings().SetInt("POLITICA", 1);
  auto run = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) clock.frame(app.runtime());
  };
  auto press = [&](const char* path) {
    if (sino::GameObject* o = app.runtime().findByPath(path))
      if (auto* b = o->GetComponent<sino::Button>()) b->Press();
  };
  run(6);
  press("/Canvas/Menu/Buttons/Timed");
  run(0.2);
  press("/Canvas/BeforePopup/Card/Go");
  run(0.1);
  // The level time is 15 s; every measured stretch stays inside it.
  int frames = 0;
  for (auto _ : state) {
    clock.frame(app.runtime());
    if (++frames == 600) {
      state.PauseTiming();
      press("/Canvas/Game/Back");
      press("/Canvas/Menu/Buttons/Timed");
      run(0.2);
      press("/Canvas/BeforePopup/Card/Go");
      run(0.1);
      frames = 0;
      state.ResumeTiming();
    }
  }
}

}  // namespace

BENCHMARK(HeadlessTimedLevelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(HeadlessMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
