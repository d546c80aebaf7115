// The frame in which a share runs, against the same frame without one: the
// shipped main menu, drawn at 540 x 960 with the software renderer as the
// window draws it, each frame stepped as the window steps it (without the
// headless clock's wait for work on other threads). The share's routine
// resumes after the frame is drawn and captures its 512 x 512 target inside
// the measured frame; the PNG is encoded on a worker, and the sheet opens in
// a later frame once the file is there.
#include <benchmark/benchmark.h>

#include "backends/sdl/sdl_offscreen.h"
#include "engine/frame_loop.h"
#include "services/ShareScript.h"
#include "support/game_session.h"

namespace {

using sino::testing_support::Session;

void frameLoop(benchmark::State& state, bool share) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_share", true);
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  s.seconds(5.5);
  sino::ShareScript* sharer = s.runtime().firstLive<sino::ShareScript>();
  if (!sharer) {
    state.SkipWithError("no share object in the layout");
    return;
  }
  sino::OffscreenRenderer out(540, 960);
  // Warm: fonts, shapes and the capture's renderer made once.
  sharer->WhatsappShare();
  s.frame();
  out.draw(s.runtime().root());
  s.frame();
  sino::FrameParts parts;
  parts.frameTime = [] { return 1.0 / 60; };
  parts.draw = [&] { out.draw(s.runtime().root()); };
  for (auto _ : state) {
    if (share) sharer->WhatsappShare();
    sino::runFrame(s.runtime(), parts);
  }
  s.seconds(0.5);  // the shares in flight finish before the session goes
}

void BM_MenuFrame(benchmark::State& state) {
  frameLoop(state, false);
}
void BM_MenuFrameWithShare(benchmark::State& state) {
  frameLoop(state, true);
}

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MenuFrameWithShare)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
