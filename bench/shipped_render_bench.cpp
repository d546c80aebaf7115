// Drawing the shipped layout with the software renderer at 540 x 960, the
// window's default size: the main menu, the game screen with a question
// on it, and the level list with a tile for every question. The game is driven there headless (tests/support/game_session.h) and
// then held still: each iteration draws the same frame with every picture,
// shape and text cached, as the window does between changes.
#include <benchmark/benchmark.h>

#include "backends/sdl/sdl_offscreen.h"
#include "support/game_session.h"
#include "shell/IniciandoApp.h"

namespace {

using sino::testing_support::Session;

enum class Screen { Menu, Game, Levels };

void drawLoop(benchmark::State& state, Screen screen) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_shipped_render", true);
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  s.seconds(5.5);
  if (screen == Screen::Game && !s.toQuestion()) {
    state.SkipWithError("no question came");
    return;
  }
  if (screen == Screen::Levels) {
    sino::IniciandoApp* shell = sino::IniciandoApp::instance;
    shell->ActivaPantalla(shell->pantallaNiveles.get());
  }
  s.seconds(0.5);
  sino::OffscreenRenderer out(540, 960);
  out.draw(s.runtime().root());
  for (auto _ : state) out.draw(s.runtime().root());
}

void BM_ShippedMenuFrame(benchmark::State& state) { drawLoop(state, Screen::Menu); }
void BM_ShippedGameFrame(benchmark::State& state) { drawLoop(state, Screen::Game); }
void BM_ShippedLevelsFrame(benchmark::State& state) { drawLoop(state, Screen::Levels); }

BENCHMARK(BM_ShippedMenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedGameFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedLevelsFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
