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
// in memory; the whole copy is written again at the next change,
// retryPendingWrite(), or retryWhenDue() (every 2 s while a change waits, so
// progress reaches the disk soon after space returns without another
// change). When no database can be created, the store runs from memory and
// tries to create it again in the same way.
//
// A batch (beginBatch/endBatch) puts its changes in one transaction, so a
// step that writes several keys is kept whole or not at all.
//
// Opening and the recovery from what is found at the path are in
// sqlite_open.h; this class reads and writes over the connection it gets.
//
// Single-threaded: call it from the game's main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "api/settings.h"
#include "backends/sqlite/sqlite_open.h"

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
  // Called every frame: while a change waits for the disk, tries
  // retryPendingWrite() once every 2 s (`now` is the caller's clock).
  void retryWhenDue(std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
  void beginBatch() override;
  void endBatch() override;
  std::string textOf(const std::string& key) const override;

  const std::string& path() const { return path_; }
  // False when the store runs from memory only (no database could be made).
  bool persistent() const { return static_cast<bool>(db_); }
  bool savesChanges() const override;
  StoreTrouble troubleAtStart() const override { return troubleAtStart_; }
  // True while some change made in memory has not reached the database.
  bool hasUnsavedChanges() const { return needsResync_; }

 private:
  SqliteSettings(std::string path, LogFn log, OpenedStore opened);

  // While the store cannot write (db_ empty), lets writeAgain_ make the
  // database or reopen the one it read, then saves the whole copy in
  // memory; attempts come with changes, at most one every 2 s unless `now`.
  // True when the store writes again.
  bool tryToWriteAgain(bool now);

  void setValue(const std::string& key, StoredValue value);
  bool writeValue(const std::string& key, const StoredValue& value);
  bool removeKey(const std::string& key);
  bool removeAll();
  bool resync();
  void afterWrite(bool ok, std::string_view what, const std::string& key);
  void report(std::string_view line) const;

  std::string path_;
  LogFn log_;
  SettingsConnection db_;  // empty while the store cannot write
  StoredValues values_;
  WriteAgain writeAgain_;
  StoreTrouble troubleAtStart_ = StoreTrouble::None;
  bool needsResync_ = false;  // some change in memory has not reached the disk
  std::chrono::steady_clock::time_point nextRetry_{};
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // a transaction of the outermost batch is open
  std::string lastError_;
};

}  // namespace sino
