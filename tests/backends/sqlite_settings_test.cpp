// The SQLite settings store: persistence, kill safety, damaged files set
// aside, run-time write failures, and the same read semantics as the
// in-memory store.
#include "backends/sqlite/sqlite_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "backends/linux/linux_system.h"
#include "engine/memory_settings.h"
#include "support/files.h"

namespace sino {
namespace {

using testing_support::readBytes;
using testing_support::writeBytes;

namespace fs = std::filesystem;

// Runs SQL on a connection of our own, as another program would.
void runSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// Another connection that holds the database locked until released, so
// that the store's writes fail.
class OtherWriter {
 public:
  explicit OtherWriter(const fs::path& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~OtherWriter() { release(); }
  void release() {
    if (!db_) return;
    EXPECT_EQ(sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteSettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(testing::TempDir()) /
           ("sino_sqlite_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = dir_ / "settings.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<SqliteSettings> open(SqliteSettings::Options options = {}) {
    return SqliteSettings::open(
        path_.string(), [this](std::string_view line) { logs_.emplace_back(line); }, options);
  }

  std::vector<fs::path> setAsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().rfind("settings.db.damaged-", 0) == 0)
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // A real store with enough rows to span many pages, closed cleanly so
  // everything sits in the main file.
  std::string realDatabaseBytes() {
    {
      auto store = open();
      for (int i = 0; i < 400; ++i) store->setText("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    }
    std::string bytes = readBytes(path_);
    removeDatabase();
    return bytes;
  }

  void removeDatabase() {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
  }

  fs::path dir_;
  fs::path path_;
  std::vector<std::string> logs_;
};

TEST_F(SqliteSettingsTest, ValuesSurviveReopening) {
  const std::string withNul("a\0b", 3);
  {
    auto store = open();
    EXPECT_TRUE(store->persistent());
    store->setInt("MONEDAS", 300);
    store->setInt("MIN", std::numeric_limits<std::int32_t>::min());
    store->setInt("MAX", std::numeric_limits<std::int32_t>::max());
    store->setText("IDIOMA", "ChineseSimplified");
    store->setText("EMPTY", "");
    store->setText("TEXTO", "ñandú 日本語");
    store->setText(withNul, withNul);
    store->setInt("CHANGES_KIND", 5);
    store->setText("CHANGES_KIND", "now text");
    store->setInt("GONE", 1);
    store->remove("GONE");
    store->setInt("VIDAS", 3);
    store->setInt("VIDAS", 2);
  }
  auto store = open();
  EXPECT_EQ(store->getInt("MONEDAS"), 300);
  EXPECT_EQ(store->getInt("MIN"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store->getInt("MAX"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(store->getText("IDIOMA"), "ChineseSimplified");
  EXPECT_TRUE(store->has("EMPTY"));
  EXPECT_EQ(store->getText("EMPTY", "fallback"), "");
  EXPECT_EQ(store->getText("TEXTO"), "ñandú 日本語");
  EXPECT_EQ(store->getText(withNul), withNul);
  EXPECT_EQ(store->getText("CHANGES_KIND"), "now text");
  EXPECT_FALSE(store->has("GONE"));
  EXPECT_EQ(store->getInt("VIDAS"), 2);
  EXPECT_EQ(store->textOf("MONEDAS"), "300");
  EXPECT_EQ(store->textOf("IDIOMA"), "ChineseSimplified");
  EXPECT_EQ(store->textOf("ABSENT"), "");
  EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(SqliteSettingsTest, DeleteAllSurvivesReopening) {
  {
    auto store = open();
    store->setInt("A", 1);
    store->setText("B", "b");
    store->clear();
    EXPECT_FALSE(store->has("A"));
    store->setInt("C", 3);
  }
  auto store = open();
  EXPECT_FALSE(store->has("A"));
  EXPECT_FALSE(store->has("B"));
  EXPECT_EQ(store->getInt("C"), 3);
}

TEST_F(SqliteSettingsTest, FreshStartsEmptyAndStaysEmpty) {
  open()->setInt("MONEDAS", 999);
  {
    SqliteSettings::Options options;
    options.fresh = true;
    auto store = open(options);
    EXPECT_FALSE(store->has("MONEDAS"));
  }
  EXPECT_FALSE(open()->has("MONEDAS"));
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_TRUE(logs_.empty());
}

// A change is on disk when Set returns: a process killed right after it
// (no destructor, no exit handlers) loses nothing.
TEST_F(SqliteSettingsTest, ChangeSurvivesKillRightAfterSet) {
  open()->setInt("MONEDAS", 1);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = SqliteSettings::open(path_.string(), [](std::string_view) {});
    store->setInt("MONEDAS", 1234);
    store->setText("IDIOMA", "Greek");
    store->remove("NONE");
    raise(SIGKILL);
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  auto store = open();
  EXPECT_EQ(store->getInt("MONEDAS"), 1234);
  EXPECT_EQ(store->getText("IDIOMA"), "Greek");
  EXPECT_TRUE(logs_.empty());
}

// A kill at any moment of the very first open leaves either no store or a
// whole one, never a half-made one that the next start would set aside;
// its temporary file is removed at the next start.
TEST_F(SqliteSettingsTest, AKillWhileTheStoreIsMadeLeavesNoHalfMadeStore) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    SCOPED_TRACE(attempt);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SqliteSettings::open(path_.string(), [](std::string_view) {});
      store->setInt("MONEDAS", 300);
      for (;;) pause();
    }
    usleep(static_cast<useconds_t>(attempt * 37 % 3000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    logs_.clear();
    LinuxSystem::removeStaleTemporaries(dir_.string());
    auto store = open();
    EXPECT_TRUE(logs_.empty()) << logs_.front();
    EXPECT_TRUE(setAsideFiles().empty());
    for (const auto& entry : fs::directory_iterator(dir_))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

TEST_F(SqliteSettingsTest, DamagedDatabaseIsSetAsideAndStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<std::string()> make;  // the bytes of the damaged file
    bool withWal;                       // also leave a -wal file beside it
  };
  const std::string real = realDatabaseBytes();
  ASSERT_GT(real.size(), 16384u);
  const std::vector<Case> cases = {
      {"garbage bytes", [] { return std::string(8192, '\x5a') + "not a database"; }, false},
      {"garbage with a log file", [] { return std::string(4096, '\x01'); }, true},
      {"empty file", [] { return std::string(); }, false},
      {"truncated database", [&] { return real.substr(0, real.size() / 2 + 100); }, false},
      {"corrupt page",
       [&] {
         std::string bytes = real;
         for (std::size_t i = 4096 + 8; i < 4096 + 2000; ++i) bytes[i] = static_cast<char>(i * 7);
         return bytes;
       },
       false},
      {"another program's database",
       [&] {
         runSql(path_,
                "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ana', 3);");
         std::string bytes = readBytes(path_);
         removeDatabase();
         return bytes;
       },
       false},
      {"our table in a database not marked as ours",
       [&] {
         runSql(path_,
                "CREATE TABLE settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, ivalue INTEGER, tvalue "
                "TEXT);");
         std::string bytes = readBytes(path_);
         removeDatabase();
         return bytes;
       },
       false},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logs_.clear();
    for (const auto& old : setAsideFiles()) fs::remove(old);
    removeDatabase();
    const std::string bytes = c.make();
    writeBytes(path_, bytes);
    if (c.withWal) writeBytes(path_.string() + "-wal", "stale log");

    {
      auto store = open();
      EXPECT_TRUE(store->persistent());
      EXPECT_FALSE(store->has("key1"));
      EXPECT_EQ(store->getInt("key1", 7), 7);

      // The database, and the companions SQLite keeps beside it, all under one new name.
      auto moved = setAsideFiles();
      ASSERT_FALSE(moved.empty());
      EXPECT_TRUE(readBytes(moved.front()) == bytes) << "the file set aside differs from the one found";
      for (const auto& file : moved) EXPECT_EQ(file.string().rfind(moved.front().string(), 0), 0u) << file;
      if (c.withWal) {
        EXPECT_EQ(readBytes(moved.front().string() + "-wal"), "stale log");
        EXPECT_NE(readBytes(path_.string() + "-wal"), "stale log");
      }
      ASSERT_EQ(logs_.size(), 1u);
      EXPECT_NE(logs_[0].find("damaged"), std::string::npos) << logs_[0];
      EXPECT_NE(logs_[0].find(moved.front().string()), std::string::npos) << logs_[0];
      EXPECT_EQ(store->troubleAtStart(), StoreTrouble::SetAside) << "the player is told";

      store->setInt("MONEDAS", 300);
    }
    // The new store is healthy: it opens without complaint and kept the change.
    EXPECT_EQ(open()->getInt("MONEDAS"), 300);
    EXPECT_EQ(logs_.size(), 1u);
  }
}

// What stands at the store's path but cannot be opened as a database for
// a reason other than damage (here a folder of the same name) is left as
// it is: this run keeps its settings in memory.
TEST_F(SqliteSettingsTest, WhatCannotBeOpenedForAnotherReasonIsLeftAlone) {
  fs::create_directory(path_);
  fs::path inside = path_ / "keep.txt";
  writeBytes(inside, "mine");
  {
    auto store = open();
    EXPECT_FALSE(store->persistent());
    store->setInt("VIDAS", 1);
    EXPECT_EQ(store->getInt("VIDAS"), 1);
  }
  EXPECT_TRUE(setAsideFiles().empty());
  EXPECT_EQ(readBytes(inside), "mine");
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("cannot use"), std::string::npos) << logs_[0];
}

// Reads follow the in-memory store exactly, before and after a reopen: an
// absent key reads as the fallback, a key of the other type as 0 or "".
TEST_F(SqliteSettingsTest, ReadsMatchMemorySettings) {
  MemorySettings memory;
  auto apply = [](SettingsStore& s) {
    s.setInt("int", 42);
    s.setInt("negative", -5);
    s.setText("text", "hola");
    s.setText("number text", "17");
    s.setText("empty text", "");
    s.setInt("zero", 0);
    s.setInt("removed", 1);
    s.remove("removed");
  };
  apply(memory);
  {
    auto store = open();
    apply(*store);
  }
  auto store = open();
  for (const char* key :
       {"int", "negative", "text", "number text", "empty text", "zero", "removed", "absent"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(store->has(key), memory.has(key));
    EXPECT_EQ(store->getInt(key, 99), memory.getInt(key, 99));
    EXPECT_EQ(store->getText(key, "fallback"), memory.getText(key, "fallback"));
    EXPECT_EQ(store->textOf(key), memory.textOf(key));
  }
  EXPECT_EQ(store->getInt("text", 99), 0);
  EXPECT_EQ(store->getText("int", "fallback"), "");
  EXPECT_EQ(store->getInt("absent", 99), 99);
}

// Another program holding the write lock makes our writes fail: the game
// goes on with the values in memory, says so once, and everything reaches
// the database with the next change once the lock is gone.
// A batch reaches the disk whole: a kill inside it keeps none of its
// changes, a kill right after it keeps all of them.
TEST_F(SqliteSettingsTest, ABatchSurvivesAKillWholeOrNotAtAll) {
  for (bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "killed after the batch" : "killed inside the batch");
    removeDatabase();
    {
      auto store = open();
      store->setInt("MONEDAS", 100);
      store->setText("PENDIENTE", "BotonVideo");
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = SqliteSettings::open(path_.string(), [](std::string_view) {});
      store->beginBatch();
      store->setInt("MONEDAS", 400);
      store->beginBatch();  // nested: joins the outer one
      store->remove("PENDIENTE");
      store->endBatch();
      if (ended) store->endBatch();
      raise(SIGKILL);
      _exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = open();
    EXPECT_EQ(store->getInt("MONEDAS"), ended ? 400 : 100);
    EXPECT_EQ(store->has("PENDIENTE"), !ended);
  }
  EXPECT_TRUE(logs_.empty());
}

// A batch that cannot reach the disk keeps its values in memory and saves
// them all with a later change.
TEST_F(SqliteSettingsTest, AFailedBatchIsKeptAndSavedLater) {
  auto store = open();
  store->setInt("MONEDAS", 1);
  OtherWriter other(path_);
  {
    SettingsBatch batch(*store);
    store->setInt("MONEDAS", 2);
    store->setInt("VIDAS", 5);
  }
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(store->getInt("MONEDAS"), 2);
  other.release();

  store->setInt("NIVEL", 3);
  EXPECT_FALSE(store->hasUnsavedChanges());
  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("MONEDAS"), 2);
  EXPECT_EQ(reopened->getInt("VIDAS"), 5);
  EXPECT_EQ(reopened->getInt("NIVEL"), 3);
}

TEST_F(SqliteSettingsTest, FailedWriteIsKeptAndSavedLater) {
  auto store = open();
  store->setInt("MONEDAS", 1);

  OtherWriter other(path_);

  store->setInt("MONEDAS", 2);
  store->setText("IDIOMA", "Thai");
  EXPECT_EQ(store->getInt("MONEDAS"), 2);
  EXPECT_EQ(store->getText("IDIOMA"), "Thai");
  EXPECT_TRUE(store->hasUnsavedChanges());
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("could not save"), std::string::npos) << logs_[0];

  other.release();

  store->setInt("VIDAS", 3);
  EXPECT_FALSE(store->hasUnsavedChanges());
  ASSERT_EQ(logs_.size(), 2u);
  EXPECT_NE(logs_[1].find("works again"), std::string::npos) << logs_[1];

  store.reset();
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("MONEDAS"), 2);
  EXPECT_EQ(reopened->getText("IDIOMA"), "Thai");
  EXPECT_EQ(reopened->getInt("VIDAS"), 3);
}

// A change that waits for the disk reaches it on the retry timer, with no
// further change: after a failed write, and when the store could not be
// made at all.
TEST_F(SqliteSettingsTest, AWaitingChangeIsSavedOnTheTimer) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  {
    auto store = open();
    OtherWriter other(path_);
    store->setInt("LEVEL_TARLO", 5);
    ASSERT_TRUE(store->hasUnsavedChanges());
    store->retryWhenDue(start);
    other.release();
    store->retryWhenDue(start + std::chrono::seconds(1));
    EXPECT_TRUE(store->hasUnsavedChanges()) << "retried before its time";
    store->retryWhenDue(start + std::chrono::seconds(3));
    EXPECT_FALSE(store->hasUnsavedChanges());
    // What is on disk now, while the store is still open (no save at exit).
    auto reader = SqliteSettings::open(path_.string(), [](std::string_view) {});
    EXPECT_EQ(reader->getInt("LEVEL_TARLO"), 5);
  }
  removeDatabase();
  fs::path made = dir_ / "blocked" / "settings.db";
  writeBytes(dir_ / "blocked", "a file where the folder should be");
  auto store = SqliteSettings::open(made.string(), [](std::string_view) {});
  ASSERT_FALSE(store->persistent());
  store->setInt("MONEDAS", 700);
  fs::remove(dir_ / "blocked");
  fs::create_directories(dir_ / "blocked");
  store->retryWhenDue(start);
  store->retryWhenDue(start + std::chrono::seconds(3));
  EXPECT_TRUE(store->persistent());
  EXPECT_FALSE(store->hasUnsavedChanges());
}

// A damaged write-ahead log, as a bad disk or another program leaves it:
// a copy is kept aside before SQLite throws it away, and the log says so
// once. A sound log left by a kill is read and says nothing.
TEST_F(SqliteSettingsTest, ADamagedLogIsKeptAsideAndReported) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> spoil;  // what happens to the log's bytes
    bool damaged;
  };
  const std::vector<Case> cases = {
      {"sound", [](std::string&) {}, false},
      {"one byte flipped in a page", [](std::string& log) { log[32 + 24 + 100] ^= 0x10; }, true},
      {"a garbage header", [](std::string& log) { log.replace(0, 32, std::string(32, 'x')); }, true},
      {"random bytes",
       [](std::string& log) {
         unsigned state = 7;
         for (char& c : log) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
       },
       true},
  };
  // The files a kill leaves: changes in the log, none yet in the file.
  std::string file, log;
  {
    auto store = open();
    store->setInt("LEVEL_TARLO", 5);
    store->setInt("MONEDAS", 700);
    file = readBytes(path_);
    log = readBytes(path_.string() + "-wal");
  }
  ASSERT_GT(log.size(), 32u + 24u + 100u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    logs_.clear();
    std::string spoilt = log;
    c.spoil(spoilt);
    writeBytes(path_, file);
    writeBytes(path_.string() + "-wal", spoilt);
    auto store = open();
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      if (entry.path().filename().string().rfind("settings.db-wal.damaged-", 0) == 0)
        copies.push_back(entry.path());
    }
    if (!c.damaged) {
      EXPECT_TRUE(copies.empty());
      EXPECT_TRUE(logs_.empty());
      EXPECT_EQ(store->getInt("LEVEL_TARLO"), 5);
      EXPECT_EQ(store->troubleAtStart(), StoreTrouble::None);
      continue;
    }
    EXPECT_EQ(store->troubleAtStart(), StoreTrouble::LogSetAside) << "the player is told";
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readBytes(copies[0]), spoilt);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("write-ahead log"), std::string::npos) << logs_[0];
    store.reset();
    logs_.clear();
    open();
    EXPECT_TRUE(logs_.empty()) << "said once: " << logs_[0];
  }
}

TEST_F(SqliteSettingsTest, UnusableLocationRunsFromMemory) {
  writeBytes(dir_ / "not a folder", "x");
  path_ = dir_ / "not a folder" / "settings.db";
  auto store = open();
  EXPECT_FALSE(store->persistent());
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("memory only"), std::string::npos) << logs_[0];
  store->setInt("MONEDAS", 300);
  store->setText("IDIOMA", "Turkish");
  EXPECT_EQ(store->getInt("MONEDAS"), 300);
  EXPECT_EQ(store->getText("IDIOMA"), "Turkish");
  store->retryPendingWrite();
  EXPECT_EQ(logs_.size(), 1u);
}

}  // namespace
}  // namespace sino
