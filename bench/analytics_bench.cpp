// Logging one analytics event, as the main thread pays for it: the line is
// composed and queued; the file is written on the service's worker.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "backends/local_services/local_analytics.h"

namespace {

void LogOneEvent(benchmark::State& state) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "sino_bench_analytics.jsonl";
  {
    sino::LocalAnalytics analytics(file.string(), [](std::function<void()>) {});
    for (auto _ : state) analytics.logEvent("Game_Shared", {{"item_name", "CompartirJuego"}});
  }
  std::filesystem::remove(file);
}
BENCHMARK(LogOneEvent);

}  // namespace

BENCHMARK_MAIN();
