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

TEST(SettingsWatch, MovesWithEveryChangeAndWithAnotherStore) {
  fs::path db = fs::path(::testing::TempDir()) / "sino_settings_watch.db";
  // A file left by an earlier run could still hold IDIOMA, and the first read below expects an
  // empty text.
  fs::remove(db);
  struct Store {
    const char* what;
    // A factory, so that each store is opened in its own pass and destroyed at the end of it.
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
    installSettings(store.get());
    SettingsWatch watch;
    EXPECT_TRUE(watch.moved()) << "the first look";
    EXPECT_FALSE(watch.moved()) << "nothing changed";
    EXPECT_EQ(store->getText("IDIOMA"), "");
    EXPECT_FALSE(watch.moved()) << "a read changes nothing";
    // The order matters: MONEDAS is set before it is removed, and IDIOMA is still there for the
    // clear, so each step really changes the store.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text set", [&] { store->setText("IDIOMA", "Spanish"); }},
        {"a number set", [&] { store->setInt("MONEDAS", 3); }},
        {"a key removed", [&] { store->remove("MONEDAS"); }},
        {"every key cleared", [&] { store->clear(); }},
    };
    for (const auto& [change, make] : changes) {
      make();
      EXPECT_TRUE(watch.moved()) << change;
      // The look just before has used up the change, so a second one must find nothing new.
      EXPECT_FALSE(watch.moved()) << "after " << change;
    }
    // Nothing is written to this store, so only the swap can make the watch move.
    MemorySettings other;
    installSettings(&other);
    EXPECT_TRUE(watch.moved()) << "another store installed";
    // Both stores die at the end of this pass, so neither may stay installed.
    installSettings(nullptr);
  }
  fs::remove(db);
}

}  // namespace
}  // namespace sino
