// The device settings store kept in an SQLite database, one row per key.
//
// Every setInt/setText/remove/clear is committed when it is made
// (write-ahead log, synchronous=NORMAL: a change survives the process being
// killed right after the call returns; a power cut may lose the last changes).
// Reads are served from an in-memory copy loaded at open, so a read costs no
// I/O and can run every frame.
//
// The store never stops the game: a database that is damaged or not ours is
// moved aside (with its -wal/-shm files) and replaced by an empty one; one
// that cannot be used for another reason (in use, a failing disk or folder)
// is left alone and the run keeps its settings in memory; and a
// write that fails at run time is logged while the value lives on in memory;
// the whole copy is written again at the next change or retryPendingWrite(). When not even
// an empty database can be created, the store runs from memory only.
//
// A batch (beginBatch/endBatch) puts its changes in one transaction, so a
// step that writes several keys is kept whole or not at all.
//
// Single-threaded: call it from the game's main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/settings.h"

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
  // True while some change made in memory has not reached the database.
  bool hasUnsavedChanges() const { return needsResync_; }

 private:
  using Value = std::variant<std::int32_t, std::string>;

  SqliteSettings(std::string path, LogFn log);

  // Open steps; each returns an empty string on success, else what went wrong.
  std::string openExisting();
  std::string createEmpty();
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
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // a transaction of the outermost batch is open
  std::string lastError_;
};

}  // namespace sino
