// What the settings store costs the game: one persisted change (setInt,
// setText) and one read (getInt, getText), on a store holding about as
// many keys as the game keeps.
//
// Changes are timed one by one, so besides the mean the tail is reported:
// counters p50_us, p99_us, p999_us, max_us and over_1ms, the number of
// changes slower than a millisecond (the write-ahead log is checkpointed,
// with an fsync, about once per thousand changes: those are the slow ones).
//
// The database lives in $SINO_BENCH_DIR when set, else in the system's
// temporary folder; the figures depend on that file system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sqlite/sqlite_settings.h"

namespace {

namespace fs = std::filesystem;

fs::path benchFolder(const char* name) {
  const char* chosen = std::getenv("SINO_BENCH_DIR");
  fs::path base = chosen && *chosen ? fs::path(chosen) : fs::temp_directory_path();
  return base / ("sino_bench_" + std::string(name) + "_" + std::to_string(getpid()));
}

// A store set up as after a few sessions of play.
std::unique_ptr<sino::SqliteSettings> openStore(const fs::path& folder) {
  fs::remove_all(folder);
  sino::SqliteSettings::Options options;
  options.fresh = true;
  auto store =
      sino::SqliteSettings::open((folder / "settings.db").string(), [](std::string_view) {}, options);
  for (const char* key :
       {"POLITICA", "VIDAS", "MONEDAS", "PremioCount", "MUSIC", "SOUND", "COMTIEMPO", "COMQUITAUNO", "COMVER",
        "LEVEL_TARLO", "keyEmpieza", "ManoPlay", "TimesLaunched", "YaValorado", "LEVEL"}) {
    store->setInt(key, 3);
  }
  for (int level = 1; level <= 40; ++level) store->setInt("LevelStars_" + std::to_string(level), 3);
  store->setText("IDIOMA", "Spanish");
  store->setText("preguntasLocales", std::string(600, '7'));
  return store;
}

void reportTail(benchmark::State& state, std::vector<double>& seconds) {
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  auto at = [&](double fraction) {
    auto index = static_cast<std::size_t>(fraction * static_cast<double>(seconds.size() - 1));
    return seconds[index] * 1e6;
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p99_us"] = at(0.99);
  state.counters["p999_us"] = at(0.999);
  state.counters["max_us"] = seconds.back() * 1e6;
  state.counters["over_1ms"] =
      static_cast<double>(seconds.end() - std::upper_bound(seconds.begin(), seconds.end(), 1e-3));
}

template <class Change>
void timeChanges(benchmark::State& state, const char* name, Change change) {
  fs::path folder = benchFolder(name);
  auto store = openStore(folder);
  sino::SettingsStore& settings = *store;
  std::vector<double> seconds;
  seconds.reserve(static_cast<std::size_t>(state.max_iterations));
  std::int32_t round = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    change(settings, ++round);
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds.push_back(elapsed);
  }
  if (store->hasUnsavedChanges()) state.SkipWithError("a change could not be saved");
  reportTail(state, seconds);
  store.reset();
  fs::remove_all(folder);
}

// Each change stores a new value, so each one reaches the database.
void BM_SetIntPersisted(benchmark::State& state) {
  timeChanges(state, "setint",
              [](sino::SettingsStore& s, std::int32_t round) { s.setInt("MONEDAS", round); });
}
BENCHMARK(BM_SetIntPersisted)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_SetStringPersisted(benchmark::State& state) {
  timeChanges(state, "setstring", [](sino::SettingsStore& s, std::int32_t round) {
    s.setText("IDIOMA", round % 2 ? "ChineseTraditional" : "Spanish");
  });
}
BENCHMARK(BM_SetStringPersisted)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Reads go through the interface, as the game's per-frame checks do.
void BM_GetInt(benchmark::State& state) {
  fs::path folder = benchFolder("getint");
  auto store = openStore(folder);
  const sino::SettingsStore& settings = *store;
  const std::string key = "MONEDAS";
  for (auto _ : state) benchmark::DoNotOptimize(settings.getInt(key));
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_GetInt)->Unit(benchmark::kNanosecond);

void BM_GetString(benchmark::State& state) {
  fs::path folder = benchFolder("getstring");
  auto store = openStore(folder);
  const sino::SettingsStore& settings = *store;
  const std::string key = "IDIOMA";
  for (auto _ : state) benchmark::DoNotOptimize(settings.getText(key));
  store.reset();
  fs::remove_all(folder);
}
BENCHMARK(BM_GetString)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
