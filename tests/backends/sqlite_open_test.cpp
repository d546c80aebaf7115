// Opening the settings store's database: where each kind of file found at
// the path leaves the store, and how a store that opened without writing
// comes back to writing.
#include "backends/sqlite/sqlite_open.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_settings.h"
#include "support/files.h"

namespace sino {
namespace {

using testing_support::writeBytes;

namespace fs = std::filesystem;

class SqliteOpenTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(testing::TempDir()) /
           ("sino_sqlite_open_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "settings.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void makeOurStore() {
    SqliteSettings::open(path_, [](std::string_view) {})->setInt("MONEDAS", 3);
  }

  // A database of another program at the path.
  void makeForeignDatabase() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE scores(player TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  // Our store as a later version might leave it, changed by `sql`.
  void makeOurStoreThen(const char* sql) {
    makeOurStore();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(SqliteOpenTest, EachFindLeavesTheStoreWhereItShould) {
  struct Case {
    const char* name;
    std::function<void()> make;  // what stands at the path before opening
    bool fresh;
    Opening outcome;
    bool writes;         // a connection came back
    std::size_t values;  // settings read
    std::size_t lines;   // lines for the log
    bool triesAgain;     // a WriteAgain made from the outcome has work to do
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false, Opening::Created, true, 0, 0, false},
      {"our store", [&] { makeOurStore(); }, false, Opening::Opened, true, 1, 0, false},
      {"our store, fresh start", [&] { makeOurStore(); }, true, Opening::Created, true, 0, 0, false},
      {"garbage", [&] { writeBytes(path_, std::string(4096, '\x5a')); }, false, Opening::SetAside, true, 0, 1,
       false},
      {"another program's database", [&] { makeForeignDatabase(); }, false, Opening::SetAside, true, 0, 1,
       false},
      {"a folder", [&] { fs::create_directory(path_); }, false, Opening::LeftAlone, false, 0, 1, false},
      {"our store with a column more", [&] { makeOurStoreThen("ALTER TABLE settings ADD COLUMN note TEXT"); },
       false, Opening::Opened, true, 1, 0, false},
      {"a newer layout", [&] { makeOurStoreThen("PRAGMA user_version=2"); }, false, Opening::Newer, false, 1,
       1, false},
      {"a newer layout with a column more",
       [&] { makeOurStoreThen("ALTER TABLE settings ADD COLUMN note TEXT; PRAGMA user_version=2"); }, false,
       Opening::Newer, false, 1, 1, false},
      {"a newer layout without our columns",
       [&] {
         makeOurStoreThen("ALTER TABLE settings RENAME COLUMN ivalue TO number; PRAGMA user_version=2");
       },
       false, Opening::LeftAlone, false, 0, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make();
    OpenedStore opened = openSettingsFile(path_, c.fresh);
    EXPECT_EQ(opened.outcome, c.outcome);
    EXPECT_EQ(static_cast<bool>(opened.connection), c.writes);
    EXPECT_EQ(static_cast<bool>(opened.connection.upsert), c.writes) << "statements prepared with it";
    EXPECT_EQ(opened.values.size(), c.values);
    EXPECT_EQ(opened.report.size(), c.lines);
    EXPECT_EQ(WriteAgain(path_, c.outcome).pending(), c.triesAgain);
  }
}

// A newer version's store is played from and never written over: the
// changes of the run stay in memory, and the file is as it was found.
TEST_F(SqliteOpenTest, ANewerVersionsStoreIsNeverWrittenOver) {
  makeOurStoreThen("ALTER TABLE settings ADD COLUMN note TEXT; PRAGMA user_version=2");
  {
    std::vector<std::string> lines;
    auto store = SqliteSettings::open(path_, [&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(store->getInt("MONEDAS"), 3);
    store->setInt("MONEDAS", 9);
    store->retryPendingWrite();
    EXPECT_FALSE(store->savesChanges());
    EXPECT_EQ(store->troubleAtStart(), StoreTrouble::Newer) << "the player is told";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("newer version"), std::string::npos) << lines[0];
  }
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT ivalue FROM settings WHERE key = 'MONEDAS'", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// A store that could not be made is made once the way is clear, at the
// next due attempt; one attempt every few seconds unless asked now.
TEST_F(SqliteOpenTest, AStoreThatCouldNotBeMadeIsMadeLater) {
  const fs::path blocker = dir_ / "data";
  writeBytes(blocker, "a file where the folder should be");
  path_ = (blocker / "settings.db").string();

  OpenedStore opened = openSettingsFile(path_, false);
  ASSERT_EQ(opened.outcome, Opening::NotCreated);
  EXPECT_FALSE(opened.connection);
  WriteAgain writeAgain(path_, opened.outcome);
  EXPECT_FALSE(writeAgain.attempt(false)) << "the way is still blocked";

  fs::remove(blocker);
  fs::create_directories(blocker);
  EXPECT_FALSE(writeAgain.attempt(false)) << "too soon after the last attempt";
  EXPECT_TRUE(writeAgain.pending());
  SettingsConnection connection = writeAgain.attempt(true);
  EXPECT_TRUE(connection);
  EXPECT_TRUE(connection.removeAll);
  EXPECT_FALSE(writeAgain.pending());
  connection.close();
  EXPECT_EQ(openSettingsFile(path_, false).outcome, Opening::Opened);
}

// Retrying never writes over a file that is not the one it was kept for.
TEST_F(SqliteOpenTest, RetriesGiveUpOnWhatIsNotTheirs) {
  struct Case {
    const char* name;
    Opening outcome;
    std::function<void()> make;  // what stands at the path at the attempt
    bool writes;
  };
  const std::vector<Case> cases = {
      {"made meanwhile by someone else", Opening::NotCreated, [&] { writeBytes(path_, "theirs"); }, false},
      {"no longer ours", Opening::ReadOnly, [&] { makeForeignDatabase(); }, false},
      {"ours and writable again", Opening::ReadOnly, [&] { makeOurStore(); }, true},
      {"nothing to retry", Opening::Opened, [&] { makeOurStore(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make();
    WriteAgain writeAgain(path_, c.outcome);
    EXPECT_EQ(static_cast<bool>(writeAgain.attempt(true)), c.writes);
    EXPECT_FALSE(writeAgain.pending());
    if (!c.writes) {
      EXPECT_FALSE(fs::exists(path_ + "-wal")) << "nothing written beside the file found";
    }
  }
}

}  // namespace
}  // namespace sino
