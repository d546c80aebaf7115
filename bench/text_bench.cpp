// Laying out and rasterising one word without a break point in a boxed,
// shrinking text (a name as long as a downloaded bank may hold), against an
// ordinary caption. Each run is what one frame does for a new text; the peak
// resident memory of the process is in the counters.
//
//   BM_RenderLongWord/N    N letters, no break point
//   BM_RenderCaption       a two-line caption in the same box
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "backends/sdl/sdl_text.h"

namespace sino {
namespace {

TextRequest boxed(std::string text) {
  TextRequest r;
  r.text = std::move(text);
  r.pixelSize = 48;
  r.boxWidth = 900;
  r.boxHeight = 200;
  return r;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void renderOnce(TextEngine& engine, const TextRequest& r) {
  RenderedText out = engine.render(r);
  benchmark::DoNotOptimize(out.surface);
  if (out.surface) SDL_FreeSurface(out.surface);
}

void BM_RenderLongWord(benchmark::State& state) {
  TextEngine engine;
  const TextRequest r = boxed(std::string(static_cast<std::size_t>(state.range(0)), 'a'));
  for (auto _ : state) renderOnce(engine, r);
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_RenderLongWord)
    ->Arg(2'000)
    ->Arg(120'000)
    ->Arg(250'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_RenderCaption(benchmark::State& state) {
  TextEngine engine;
  const TextRequest r = boxed("Which of these two was still alive when the first film was shown?");
  for (auto _ : state) renderOnce(engine, r);
}
BENCHMARK(BM_RenderCaption)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sino

BENCHMARK_MAIN();
