// A reader of the settings store learns that the store changed from its
// change count, for the in-memory store and the SQLite store alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "backends/sqlite/sqlite_settings.h"
#include "engine/memory_settings.h"

namespace sino {
namespace {

namespace fs = std::filesystem;

// Each expected true from moved() is followed by a second call that must give false, so asking
// also takes note of the state just reported.
TEST(SettingsWatch, MovesWithEveryChangeAndWithAnotherStore) {
  fs::path db = fs::path(::testing::TempDir()) / "sino_settings_watch.db";
  // A database left by an earlier run would still hold its keys, and the empty IDIOMA expected
  // below would fail.
  fs::remove(db);
  struct Store {
    const char* what;
    std::function<std::unique_ptr<SettingsStore>()> make;
  };
  const Store stores[] = {
      {"in memory", [] { return std::make_unique<MemorySettings>(); }},
      {"sqlite", [&] { return SqliteSettings::open(db.string()); }},
  };
  for (const auto& s : stores) {
    SCOPED_TRACE(s.what);
    auto store = s.make();
    ASSERT_TRUE(store);
    SettingsWatch watch;
    EXPECT_TRUE(watch.moved(*store)) << "the first look";
    EXPECT_FALSE(watch.moved(*store)) << "nothing changed";
    EXPECT_EQ(store->getText("IDIOMA"), "");
    EXPECT_FALSE(watch.moved(*store)) << "a read changes nothing";
    // The order matters: MONEDAS is set before it is removed, and IDIOMA is still there for
    // clear() to drop, so each step really changes the store.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text set", [&] { store->setText("IDIOMA", "Spanish"); }},
        {"a number set", [&] { store->setInt("MONEDAS", 3); }},
        {"a key removed", [&] { store->remove("MONEDAS"); }},
        {"every key cleared", [&] { store->clear(); }},
    };
    for (const auto& [change, make] : changes) {
      make();
      EXPECT_TRUE(watch.moved(*store)) << change;
      EXPECT_FALSE(watch.moved(*store)) << "after " << change;
    }
    // Nothing is written to this one; the switch of store alone must count as a move.
    MemorySettings other;
    EXPECT_TRUE(watch.moved(other)) << "another store";
  }
  // Each pass's store is destroyed with its loop body, before its file is deleted.
  fs::remove(db);
}

}  // namespace
}  // namespace sino
