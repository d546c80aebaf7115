// A popup opening on the shipped main menu, drawn every frame by the
// software renderer at 540 x 960 as the window draws it: the settings popup
// (six buttons) and the language popup (21) shown, one second of frames
// stepped and drawn while their buttons grow in, then closed. Each run is
// measured with the entrance (InitCanvas) on and, for comparison, off: the
// same frames with the popup standing still from the first one.
#include <benchmark/benchmark.h>

#include "backends/sdl/sdl_offscreen.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"
#include "ui/InitCanvas.h"

namespace {

using sino::testing_support::Session;

void popupFrames(benchmark::State& state, bool language) {
  const bool animated = state.range(0) != 0;
  Session s(std::filesystem::temp_directory_path() / "sino_bench_popup", true);
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  s.seconds(5.5);
  sino::IniciandoApp* shell = sino::IniciandoApp::instance;
  sino::SceneObject* popup = language ? shell->popupIdiomas.get() : shell->popupSettingsMenu.get();
  if (auto* entrance = popup->get<sino::InitCanvas>()) entrance->setEnabled(animated);
  sino::OffscreenRenderer out(540, 960);
  constexpr int kFrames = 60;
  for (auto _ : state) {
    shell->PopupAbre(popup);
    for (int i = 0; i < kFrames; ++i) {
      s.frame();
      out.draw(s.runtime().root());
    }
    shell->PopupCierra(popup);
    s.frame();
  }
  // Seconds per frame drawn (printed with its prefix: "7.9ms").
  state.counters["per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrames,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SettingsPopupOpening(benchmark::State& state) {
  popupFrames(state, false);
}
void BM_LanguagePopupOpening(benchmark::State& state) {
  popupFrames(state, true);
}

BENCHMARK(BM_SettingsPopupOpening)
    ->ArgName("animated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LanguagePopupOpening)
    ->ArgName("animated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
