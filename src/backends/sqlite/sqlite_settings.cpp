// The SQLite settings store: see sqlite_settings.h for the contract.
//
// Layout of the database: one table `settings(key, kind, ivalue, tvalue)`
// without rowid (one b-tree, so a change rewrites as few pages as possible);
// kind 0 holds an integer in ivalue, kind 1 a text in tvalue. The header's
// application id marks the file as ours and user_version numbers the layout,
// so a database written by something else is recognised and set aside
// rather than misread.
#include "backends/sqlite/sqlite_settings.h"

#include <sqlite3.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "api/system.h"

namespace sino {

namespace fs = std::filesystem;

namespace {

constexpr int kApplicationId = 0x53494E4F;  // "SINO"
constexpr int kLayoutVersion = 1;
constexpr int kKindInt = 0;
constexpr int kKindText = 1;
// How long a change waits for another connection's lock before it counts as
// failed (and is kept in memory for the next attempt). Short: it blocks a frame.
constexpr int kBusyTimeoutMs = 100;

const char* const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

std::string errorOf(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs statements that return no rows we need; "" on success.
std::string exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return "";
  std::string out = message ? message : errorOf(db);
  sqlite3_free(message);
  return out;
}

// Collects the first column of every row of `sql`; "" on success.
std::string queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return errorOf(db);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    rows.emplace_back(text ? text : "");
  }
  std::string problem = rc == SQLITE_DONE ? "" : errorOf(db);
  sqlite3_finalize(stmt);
  return problem;
}

std::string queryFirst(sqlite3* db, const char* sql, std::string& value) {
  std::vector<std::string> rows;
  std::string problem = queryColumn(db, sql, rows);
  if (problem.empty()) value = rows.empty() ? "" : rows.front();
  return problem;
}

void prepareConnection(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
}

// Journal mode and durability level of every connection that writes.
std::string configure(sqlite3* db) {
  std::string mode;
  if (auto problem = queryFirst(db, "PRAGMA journal_mode=WAL", mode); !problem.empty()) return problem;
  return exec(db, "PRAGMA synchronous=NORMAL");
}

std::string timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// The write version in a database file's header (byte 18); 0 when the file
// has no such header.
int writeVersionOf(const std::string& path) {
  char header[19] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0) return 0;
  return static_cast<unsigned char>(header[18]);
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

void removeWithCompanions(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  for (const char* suffix : kCompanionSuffixes) fs::remove(path + suffix, ec);
}

// True when the store's write-ahead log holds anything (an empty one, as a
// failed open may leave, holds no change).
bool logHoldsChanges(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(path + "-wal", ec);
  return !ec && size > 0;
}

// The path as an SQLite file address, for opening with parameters.
std::string fileUri(const std::string& path, const char* parameters) {
  static const char* const hex = "0123456789ABCDEF";
  std::string out = "file:";
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out + "?" + parameters;
}

// How often a store that cannot write tries again, at most.
constexpr auto kRetryGap = std::chrono::seconds(2);

}  // namespace

SqliteSettings::SqliteSettings(std::string path, LogFn log) : path_(std::move(path)), log_(std::move(log)) {}

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::string& path, LogFn log, Options options) {
  std::unique_ptr<SqliteSettings> store(new SqliteSettings(path, std::move(log)));

  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  if (options.fresh) removeWithCompanions(path);

  if (exists(path)) {
    std::string problem = store->openExisting();
    if (!problem.empty()) {
      int code = store->db_ ? sqlite3_errcode(store->db_) & 0xff : SQLITE_OK;
      bool damaged = store->notOurs_ || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
      if (!damaged) {
        // The file may be fine: the disk is full or read-only, the file is
        // in use, or the folder fails us for now. Leave it be and play from
        // what it holds, read without writing; never write over it with
        // anything but what was read from it.
        store->closeDatabase();
        store->values_.clear();
        if (std::string unread = store->readWithoutWriting(); !unread.empty()) {
          store->values_.clear();
          store->report("settings store: cannot use " + path + " now (" + problem +
                        "); it is left as it is, and settings are kept in memory only for this run");
          return store;
        }
        store->retry_ = Retry::Reopen;
        store->report("settings store: cannot write to " + path + " (" + problem +
                      "); its settings were read and are played from; changes are kept in memory and "
                      "saved as soon as writing works again");
        return store;
      }
      if (!store->setAside(problem)) return store;
    } else if (sqlite3_db_readonly(store->db_, "main") == 1) {
      // Opened, but only for reading (a read-only disk or file).
      store->closeDatabase();
      store->retry_ = Retry::Reopen;
      store->report("settings store: cannot write to " + path +
                    " (the file or the disk is read-only); its settings were read and are played "
                    "from; changes are kept in memory and saved as soon as writing works again");
      return store;
    }
  } else {
    // A log or lock file without its database belongs to nothing we can use.
    removeWithCompanions(path);
  }

  if (!store->db_) {
    std::string problem = store->createEmpty();
    if (!problem.empty()) {
      store->closeDatabase();
      store->retry_ = Retry::Create;
      store->report("settings store: cannot create " + path + " (" + problem +
                    "); settings are kept in memory only, until the store can be made");
    }
  }
  return store;
}

SqliteSettings::~SqliteSettings() {
  retryPendingWrite();
  closeDatabase();
}

std::string SqliteSettings::openExisting() {
  std::error_code ec;
  if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) return notOurs("the file is empty");
  // A header that claims a newer write format than the library's opens
  // read-only though file and disk may be written: every change would fail
  // and the run's progress be gone at the next start.
  if (writeVersionOf(path_) > 2) return notOurs("a file format this game cannot write");

  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    return "cannot open it: " + errorOf(db_);
  }
  prepareConnection(db_);
  // Only reads until the file is known to be ours, so a file that is set
  // aside is left as it was found.
  if (auto problem = readContents(); !problem.empty()) return problem;
  if (auto problem = configure(db_); !problem.empty()) return problem;
  return prepareStatements();
}

std::string SqliteSettings::readWithoutWriting() {
  // A read-only connection works while the write-ahead log's index file is
  // there; without a log, the file alone is read as it stands, which needs
  // neither a lock nor that index.
  std::string problem;
  struct Way {
    const char* parameters;
    bool skipsTheLog;
  };
  for (const Way& way : {Way{"mode=ro", false}, Way{"mode=ro&immutable=1", true}}) {
    if (way.skipsTheLog && logHoldsChanges(path_)) break;  // never read past changes in the log
    const char* parameters = way.parameters;
    values_.clear();
    notOurs_ = false;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (sqlite3_open_v2(fileUri(path_, parameters).c_str(), &db_, flags, nullptr) == SQLITE_OK) {
      prepareConnection(db_);
      problem = readContents();
    } else {
      problem = "cannot open it: " + errorOf(db_);
    }
    closeDatabase();
    if (problem.empty()) return "";
  }
  values_.clear();
  if (logHoldsChanges(path_)) {
    // A log full of changes without its index, on a disk we cannot write:
    // read a copy of the two files made where we can, which takes the log in.
    if (std::string copied = readCopy(); copied.empty()) return "";
    values_.clear();
  }
  return problem.empty() ? "cannot read it" : problem;
}

std::string SqliteSettings::readCopy() {
  std::error_code ec;
  fs::path folder = fs::temp_directory_path(ec) / ("sino-store-" + std::to_string(getpid()));
  if (ec) return ec.message();
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  std::string problem;
  const fs::path copy = folder / "settings.db";
  fs::copy_file(path_, copy, ec);
  if (!ec) fs::copy_file(path_ + "-wal", copy.string() + "-wal", ec);
  if (ec) {
    problem = ec.message();
  } else if (sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    prepareConnection(db_);
    problem = readContents();
  } else {
    problem = "cannot open a copy: " + errorOf(db_);
  }
  closeDatabase();
  fs::remove_all(folder, ec);
  return problem;
}

std::string SqliteSettings::readContents() {
  // The whole check, not the quick one: keys out of order in the table's
  // b-tree pass the quick check, and then a write goes in beside the old row
  // instead of replacing it, so the old value comes back at the next start.
  // A settings database is a few pages; the check costs nothing to speak of.
  std::string check;
  if (auto problem = queryFirst(db_, "PRAGMA integrity_check(1)", check); !problem.empty()) return problem;
  if (check != "ok") {
    // The report spans lines; the log wants one.
    for (char& c : check) c = (c == '\n' || c == '\r') ? ' ' : c;
    if (check.size() > 200) check = check.substr(0, 200) + "...";
    return notOurs("integrity check: " + check);
  }

  std::string applicationId;
  if (auto problem = queryFirst(db_, "PRAGMA application_id", applicationId); !problem.empty())
    return problem;
  std::string version;
  if (auto problem = queryFirst(db_, "PRAGMA user_version", version); !problem.empty()) return problem;
  if (applicationId != std::to_string(kApplicationId)) return notOurs("not a settings database of this game");
  if (version != std::to_string(kLayoutVersion)) return notOurs("unknown layout version " + version);

  std::vector<std::string> columns;
  if (auto problem = queryColumn(db_, "SELECT name FROM pragma_table_info('settings')", columns);
      !problem.empty()) {
    return problem;
  }
  if (columns != std::vector<std::string>{"key", "kind", "ivalue", "tvalue"})
    return notOurs("unexpected table layout");

  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, tvalue FROM settings", -1, &rows, nullptr) !=
      SQLITE_OK) {
    return errorOf(db_);
  }
  int rc;
  int ignored = 0;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 0)));
    int kind = sqlite3_column_int(rows, 1);
    if (kind == kKindInt) {
      sqlite3_int64 value = sqlite3_column_int64(rows, 2);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        ++ignored;
        continue;
      }
      values_[key] = static_cast<std::int32_t>(value);
    } else if (kind == kKindText) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 3));
      values_[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(rows, 3)));
    } else {
      ++ignored;
    }
  }
  sqlite3_finalize(rows);
  if (rc != SQLITE_DONE) {
    values_.clear();
    return errorOf(db_);
  }
  if (ignored > 0) {
    report("settings store: ignored " + std::to_string(ignored) + " unreadable row(s) in " + path_);
  }
  return "";
}

// The new store is built whole under a temporary name and renamed into
// place, so a process killed on the way leaves no half-made store (only a
// temporary file, which the next start removes).
std::string SqliteSettings::createEmpty() {
  const std::string temp = path_ + ".tmp-" + std::to_string(getpid());
  removeWithCompanions(temp);
  sqlite3* db = nullptr;
  std::string problem;
  if (sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    prepareConnection(db);
    problem = exec(db, "PRAGMA journal_mode=DELETE");
    if (problem.empty()) problem = exec(db, "PRAGMA synchronous=FULL");
    if (problem.empty()) problem = makeLayout(db);
  } else {
    problem = errorOf(db);
  }
  if (sqlite3_close(db) != SQLITE_OK && problem.empty()) problem = errorOf(db);
  if (problem.empty()) {
    std::error_code ec;
    fs::rename(temp, path_, ec);
    if (ec) problem = ec.message();
  }
  if (!problem.empty()) {
    removeWithCompanions(temp);
    return problem;
  }
  return openExisting();
}

std::string SqliteSettings::makeLayout(sqlite3* db) {
  const std::string layout =
      "BEGIN;"
      "CREATE TABLE IF NOT EXISTS settings("
      "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, tvalue TEXT"
      ") WITHOUT ROWID;"
      "PRAGMA application_id=" +
      std::to_string(kApplicationId) +
      ";"
      "PRAGMA user_version=" +
      std::to_string(kLayoutVersion) +
      ";"
      "COMMIT;";
  if (auto problem = exec(db, layout.c_str()); !problem.empty()) {
    exec(db, "ROLLBACK");
    return problem;
  }
  return "";
}

std::string SqliteSettings::prepareStatements() {
  struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO settings(key, kind, ivalue, tvalue) VALUES(?1, ?2, ?3, ?4) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, tvalue = "
       "excluded.tvalue"},
      {&delete_, "DELETE FROM settings WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM settings"},
  };
  for (auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
      return errorOf(db_);
    }
  }
  return "";
}

void SqliteSettings::closeDatabase() {
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string SqliteSettings::notOurs(std::string why) {
  notOurs_ = true;
  return why;
}

bool SqliteSettings::setAside(const std::string& why) {
  if (db_) {
    // Leave the damaged file as it was found: no checkpoint into it on close.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  closeDatabase();
  values_.clear();

  std::string target = path_ + ".damaged-" + timestamp();
  for (int n = 2; exists(target); ++n) target = path_ + ".damaged-" + timestamp() + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) {
    // Never delete what could not be kept: the file stays for a later run.
    report("settings store: " + path_ + " is damaged (" + why + ") and could not be moved aside (" +
           ec.message() + "); it is left as it is, and settings are kept in memory only for this run");
    return false;
  }
  for (const char* suffix : kCompanionSuffixes) {
    if (!exists(path_ + suffix)) continue;
    fs::rename(path_ + suffix, target + suffix, ec);
    if (ec) fs::remove(path_ + suffix, ec);
  }
  report("settings store: " + path_ + " is damaged (" + why + "); moved it aside to " + target +
         " and started with an empty store");
  return true;
}

bool SqliteSettings::writeValue(const std::string& key, const Value& value) {
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(upsert_, 2, kKindInt);
    sqlite3_bind_int(upsert_, 3, *number);
    sqlite3_bind_null(upsert_, 4);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_int(upsert_, 2, kKindText);
    sqlite3_bind_null(upsert_, 3);
    sqlite3_bind_text(upsert_, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return ok;
}

bool SqliteSettings::removeKey(const std::string& key) {
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  bool ok = sqlite3_step(delete_) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_);
  sqlite3_reset(delete_);
  sqlite3_clear_bindings(delete_);
  return ok;
}

bool SqliteSettings::removeAll() {
  bool ok = sqlite3_step(deleteAll_) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_);
  sqlite3_reset(deleteAll_);
  return ok;
}

// Makes the database hold exactly the in-memory copy, in one transaction
// (the open batch's, when there is one).
bool SqliteSettings::resync() {
  const bool ownTransaction = !batchOpen_;
  if (ownTransaction) {
    if (auto problem = exec(db_, "BEGIN IMMEDIATE"); !problem.empty()) {
      lastError_ = problem;
      return false;
    }
  }
  bool ok = removeAll();
  for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = writeValue(it->first, it->second);
  if (!ownTransaction) return ok;
  if (ok) {
    if (auto problem = exec(db_, "COMMIT"); !problem.empty()) {
      lastError_ = problem;
      ok = false;
    }
  }
  if (!ok) exec(db_, "ROLLBACK");
  return ok;
}

void SqliteSettings::afterWrite(bool ok, std::string_view what, const std::string& key) {
  if (ok) {
    if (needsResync_) {
      needsResync_ = false;
      report("settings store: saving to " + path_ + " works again; every setting is saved");
    }
    return;
  }
  if (needsResync_) return;  // already reported; the next change tries again
  needsResync_ = true;
  std::string subject(what);
  if (!key.empty()) subject += " \"" + key + "\"";
  report("settings store: could not save " + subject + " to " + path_ + " (" + lastError_ +
         "); the value is kept for this run and saved with the next change");
}

void SqliteSettings::report(std::string_view line) const {
  if (log_) {
    log_(line);
  } else {
    logWarning(line);
  }
}

bool SqliteSettings::has(const std::string& key) const {
  return values_.count(key) > 0;
}

std::int32_t SqliteSettings::getInt(const std::string& key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* number = std::get_if<std::int32_t>(&it->second);
  return number ? *number : 0;
}

std::string SqliteSettings::getText(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

std::string SqliteSettings::textOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (const auto* number = std::get_if<std::int32_t>(&it->second)) return std::to_string(*number);
  return std::get<std::string>(it->second);
}

void SqliteSettings::setInt(const std::string& key, std::int32_t value) { setValue(key, value); }
void SqliteSettings::setText(const std::string& key, const std::string& value) { setValue(key, value); }

bool SqliteSettings::tryToWriteAgain(bool now) {
  if (db_) return true;
  if (retry_ == Retry::None) return false;
  auto clock = std::chrono::steady_clock::now();
  if (!now && clock < nextAttempt_) return false;
  nextAttempt_ = clock + kRetryGap;
  std::string problem;
  if (retry_ == Retry::Create) {
    // A file made meanwhile by someone else is never written over.
    if (exists(path_)) {
      retry_ = Retry::None;
      return false;
    }
    problem = createEmpty();
  } else {
    // The file read at open: it must still be ours and now writable; what
    // it holds is not read again, memory is the newer copy.
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      problem = errorOf(db_);
    } else {
      prepareConnection(db_);
      std::string applicationId;
      problem = queryFirst(db_, "PRAGMA application_id", applicationId);
      if (problem.empty() && applicationId != std::to_string(kApplicationId)) {
        retry_ = Retry::None;
        problem = "not a settings database of this game";
      }
      if (problem.empty() && sqlite3_db_readonly(db_, "main") != 0) problem = "read-only";
      if (problem.empty()) problem = configure(db_);
      if (problem.empty()) problem = prepareStatements();
    }
  }
  if (!problem.empty()) {
    closeDatabase();
    return false;
  }
  retry_ = Retry::None;
  needsResync_ = true;  // the whole copy in memory goes in
  afterWrite(resync(), "settings", "");
  return true;
}

void SqliteSettings::setValue(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value && !needsResync_) return;  // already stored
    it->second = std::move(value);
  } else {
    it = values_.emplace(key, std::move(value)).first;
  }
  noteChange();
  if (!db_) {
    tryToWriteAgain(false);
    return;
  }
  afterWrite(needsResync_ ? resync() : writeValue(it->first, it->second), "setting", key);
}

void SqliteSettings::remove(const std::string& key) {
  if (values_.erase(key) == 0 && !needsResync_) return;
  noteChange();
  if (!db_) {
    tryToWriteAgain(false);
    return;
  }
  afterWrite(needsResync_ ? resync() : removeKey(key), "the removal of", key);
}

void SqliteSettings::clear() {
  if (values_.empty() && !needsResync_) {
    // Nothing in memory; the database may still hold rows we ignored at load.
    if (db_) afterWrite(removeAll(), "the removal of every setting", "");
    return;
  }
  values_.clear();
  noteChange();
  if (!db_) {
    tryToWriteAgain(false);
    return;
  }
  afterWrite(needsResync_ ? resync() : removeAll(), "the removal of every setting", "");
}

void SqliteSettings::beginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  // When the transaction cannot start, changes are committed one by one.
  if (auto problem = exec(db_, "BEGIN IMMEDIATE"); problem.empty()) batchOpen_ = true;
}

void SqliteSettings::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchOpen_) return;
  batchOpen_ = false;
  if (!needsResync_) {
    if (auto problem = exec(db_, "COMMIT"); problem.empty()) return;
    else lastError_ = problem;
  }
  // Some change of the batch did not reach the database: nothing of it is
  // kept there, and the whole copy is written again.
  exec(db_, "ROLLBACK");
  afterWrite(resync(), "a group of settings", "");
}

void SqliteSettings::retryPendingWrite() {
  if (!db_) {
    tryToWriteAgain(true);
    return;
  }
  if (needsResync_) afterWrite(resync(), "settings", "");
}

bool SqliteSettings::savesChanges() const { return db_ && !needsResync_; }

}  // namespace sino
