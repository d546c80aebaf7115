// The level list of a large bank drawn with the software renderer at
// 540 x 960 and 1080 x 1920: held still, and scrolled by a wheel notch each
// frame (the frame step and the draw), with the bank of an assets folder
// made by tools/gen_bank.py (the shipped bank without --assets).
//
//   sino_bench_level_list [--assets DIR] [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "backends/sdl/sdl_offscreen.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"

namespace {

using sino::testing_support::Session;

std::string g_assets = SINO_SOURCE_ASSETS;

void levelList(benchmark::State& state, bool scroll) {
  Session s(std::filesystem::temp_directory_path() / "sino_bench_level_list", true, {}, g_assets);
  if (!s.error().empty()) {
    state.SkipWithError(s.error().c_str());
    return;
  }
  s.seconds(5.5);
  sino::IniciandoApp* shell = sino::IniciandoApp::instance;
  shell->ActivaPantalla(shell->pantallaNiveles.get());
  s.seconds(0.5);
  auto* view = s.at("/Canvas/Levels/View");
  sino::ScrollView* scrollView = view ? view->get<sino::ScrollView>() : nullptr;
  if (!scrollView) {
    state.SkipWithError("no level list view");
    return;
  }
  sino::OffscreenRenderer out(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  out.draw(s.runtime().root());
  float step = 160;
  for (auto _ : state) {
    if (scroll) {
      // Down the list a notch at a time, and back up at either end.
      float before = scrollView->scrollFraction;
      scrollView->scrollBy(step);
      if (scrollView->scrollFraction == before) step = -step;
      s.frame();
    }
    out.draw(s.runtime().root());
  }
}

void BM_LevelListDraw(benchmark::State& state) {
  levelList(state, false);
}
void BM_LevelListScroll(benchmark::State& state) {
  levelList(state, true);
}

BENCHMARK(BM_LevelListDraw)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LevelListScroll)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
      g_assets = argv[++i];
    else
      rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
