// One headless frame of the shipped layout, on the main menu: the frame
// step and the end of the frame, as the headless driver runs them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "backends/headless/headless_clock.h"
#include "platform/settings.h"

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

}  // namespace

BENCHMARK(HeadlessMenuFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
