// Drawing the shipped layout with the software renderer at 540 x 960, the
// window's default size, and at a phone's 1080 x 1920: the main menu, the
// game screen with a question on it, the settings popup over the menu, and
// the level list with a tile for every question. The game is driven there
// headless (tests/support/game_session.h) and then held still: each
// iteration draws the same frame with every picture, shape and text cached,
// as the window does between changes (a frame like the last one draws
// nothing); the Whole ones draw each frame whole, the cost of a frame where
// everything changed. The scroll benchmark fills the level list with as
// many tiles as a bank of that many people makes and moves the list
// between draws, as a drag does.
#include <benchmark/benchmark.h>

#include "backends/sdl/sdl_offscreen.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"

namespace {

using sino::testing_support::Session;

enum class Screen { Menu, Game, Levels, Settings };

int heightFor(int width) {
  return width * 16 / 9;
}

void drawLoop(benchmark::State& state, Screen screen, bool whole = false) {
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
  sino::IniciandoApp* shell = sino::IniciandoApp::instance;
  if (screen == Screen::Levels) shell->ActivaPantalla(shell->pantallaNiveles.get());
  if (screen == Screen::Settings) shell->PopupAbre(shell->popupSettingsMenu.get());
  s.seconds(0.6);
  int width = static_cast<int>(state.range(0));
  sino::OffscreenRenderer out(width, heightFor(width));
  out.draw(s.runtime().root());
  for (auto _ : state) {
    if (whole) out.renderer().redrawWhole();
    out.draw(s.runtime().root());
  }
}

void BM_ShippedMenuFrame(benchmark::State& state) {
  drawLoop(state, Screen::Menu);
}
void BM_ShippedGameFrame(benchmark::State& state) {
  drawLoop(state, Screen::Game);
}
void BM_ShippedLevelsFrame(benchmark::State& state) {
  drawLoop(state, Screen::Levels);
}
void BM_ShippedSettingsFrame(benchmark::State& state) {
  drawLoop(state, Screen::Settings);
}
void BM_ShippedMenuFrameWhole(benchmark::State& state) {
  drawLoop(state, Screen::Menu, true);
}
void BM_ShippedGameFrameWhole(benchmark::State& state) {
  drawLoop(state, Screen::Game, true);
}
void BM_ShippedLevelsFrameWhole(benchmark::State& state) {
  drawLoop(state, Screen::Levels, true);
}
void BM_ShippedSettingsFrameWhole(benchmark::State& state) {
  drawLoop(state, Screen::Settings, true);
}

// The level list holding range(0) tiles, scrolled to another place before
// each draw, at 540 x 960.
void BM_ShippedLevelsScroll(benchmark::State& state) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_shipped_render", true);
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  s.seconds(5.5);
  sino::IniciandoApp* shell = sino::IniciandoApp::instance;
  shell->ActivaPantalla(shell->pantallaNiveles.get());
  s.seconds(0.5);
  sino::SceneObject* view = s.at("/Canvas/Levels/View");
  sino::ScrollView* scroll = view ? view->get<sino::ScrollView>() : nullptr;
  sino::SceneObject* grid = scroll ? scroll->content.get() : nullptr;
  if (!grid || grid->childCount() == 0) {
    state.SkipWithError("no level list");
    return;
  }
  sino::SceneObject* tile = grid->children().front().get();
  for (auto n = static_cast<int>(state.range(0)); grid->childCount() < n;) s.runtime().copyOf(*tile, grid);
  s.frame();  // the grid places the tiles
  sino::OffscreenRenderer out(540, 960);
  const float places[] = {0.9f, 0.5f, 0.1f, 0.55f};
  std::size_t i = 0;
  for (auto _ : state) {
    scroll->scrollFraction = places[i++ % 4];
    scroll->eachFrame(0);
    out.draw(s.runtime().root());
  }
  state.counters["tiles"] = grid->childCount();
}

BENCHMARK(BM_ShippedMenuFrame)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedGameFrame)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedLevelsFrame)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedSettingsFrame)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedMenuFrameWhole)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedGameFrameWhole)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedLevelsFrameWhole)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedSettingsFrameWhole)
    ->Arg(540)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ShippedLevelsScroll)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
