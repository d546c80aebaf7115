// The device settings store kept in an SQLite database, one row per key.
//
// Every setInt/setText/remove/clear is committed when it is made
// (write-ahead log, synchronous=NORMAL: a change survives the process being
// killed right after the call returns; a power cut may lose the last changes).
// Reads are served from an in-memory copy loaded at open, so a read costs no
// I/O and can run every frame.
//
// The store never stops the game: a database that is damaged or not ours is
// moved aside (with its -wal/-shm files) and replaced by an empty one, which
// is built under a temporary name and renamed into place, so no half-made
// store is ever found. One that cannot be written (a full or read-only
// disk) is read without writing and the run plays from it, keeping changes
// in memory and trying to open it for writing again with later changes; one
// that cannot even be read is left alone and the run keeps its settings in
// memory. A write that fails at run time is logged while the value lives on
// in memory; the whole copy is written again at the next change or
// retryPendingWrite(). When no database can be created, the store runs from
// memory and tries to create it again with later changes.
//
// A batch (beginBatch/endBatch) puts its changes in one transaction, so a
// step that writes several keys is kept whole or not at all.
//
// Single-threaded: call it from the game's main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "api/settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sino {

struct SqliteSettingsOptions {
  // Begin with an empty store: the existing database and its -wal/-shm
  // files are deleted first.
  bool fresh = false;
};

class SqliteSettings final : public SettingsStore {
 public:
  using LogFn = std::function<void(std::string_view)>;

  using Options = SqliteSettingsOptions;

  // Opens (or creates) the store at `path`, creating its folder. Never fails:
  // see the file comment for what happens to a damaged or unwritable file.
  // `log` receives one line per problem; when empty, lines go to logWarning.
  static std::unique_ptr<SqliteSettings> open(const std::string& path, LogFn log = {}, Options options = {});

  ~SqliteSettings() override;
  SqliteSettings(const SqliteSettings&) = delete;
  SqliteSettings& operator=(const SqliteSettings&) = delete;

  bool has(const std::string& key) const override;
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const override;
  std::string getText(const std::string& key, const std::string& fallback = "") const override;
  void setInt(const std::string& key, std::int32_t value) override;
  void setText(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;
  void clear() override;
  // Writes the whole in-memory copy again if an earlier write failed.
  void retryPendingWrite();
  void beginBatch() override;
  void endBatch() override;
  std::string textOf(const std::string& key) const override;

  const std::string& path() const { return path_; }
  // False when the store runs from memory only (no database could be made).
  bool persistent() const { return db_ != nullptr; }
  bool savesChanges() const override;
  // True while some change made in memory has not reached the database.
  bool hasUnsavedChanges() const { return needsResync_; }

 private:
  using Value = std::variant<std::int32_t, std::string>;

  SqliteSettings(std::string path, LogFn log);

  // Open steps; each returns an empty string on success, else what went wrong.
  std::string openExisting();
  // Reads the file at the path without writing anything (a read-only disk
  // or file); "" when its settings were read.
  std::string readWithoutWriting();
  // Reads a copy of the file and its log made in the temporary folder.
  std::string readCopy();
  // Checks that the open database is ours and loads its rows.
  std::string readContents();
  std::string createEmpty();
  static std::string makeLayout(sqlite3* db);
  // While the store cannot write (db_ empty), makes the database it could
  // not make or reopens for writing the one it read, then saves the whole
  // copy in memory; attempts come with changes, at most one per kRetryGap
  // unless `now`. True when the store writes again.
  bool tryToWriteAgain(bool now);
  std::string prepareStatements();
  void closeDatabase();
  // Moves a damaged file aside (with its companions); false when it could
  // not, and the file was left where it is.
  bool setAside(const std::string& why);
  // Marks the file found as not a settings database of ours, for `why`.
  std::string notOurs(std::string why);

  void setValue(const std::string& key, Value value);
  bool writeValue(const std::string& key, const Value& value);
  bool removeKey(const std::string& key);
  bool removeAll();
  bool resync();
  void afterWrite(bool ok, std::string_view what, const std::string& key);
  void report(std::string_view line) const;

  std::string path_;
  LogFn log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  bool needsResync_ = false;
  bool notOurs_ = false;  // the file found is damaged or not ours
  // What the store tries while it cannot write: nothing (no database can
  // be written without losing what it holds), making the missing database,
  // or reopening for writing the one it read.
  enum class Retry { None, Create, Reopen } retry_ = Retry::None;
  std::chrono::steady_clock::time_point nextAttempt_{};
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // a transaction of the outermost batch is open
  std::string lastError_;
};

}  // namespace sino
