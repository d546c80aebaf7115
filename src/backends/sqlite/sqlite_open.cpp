// Opening the settings store's database and recovering from what is found
// at its path: see sqlite_open.h for the steps.
#include "backends/sqlite/sqlite_open.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "backends/sqlite/sqlite_layout.h"
#include "backends/sqlite/sqlite_log_check.h"

namespace sino {

namespace fs = std::filesystem;

using settings_layout::kApplicationId;
using settings_layout::kKindInt;
using settings_layout::kKindText;
using settings_layout::kLayoutVersion;

namespace {

// How long a change waits for another connection's lock before it counts as
// failed (and is kept in memory for the next attempt). Short: it blocks a frame.
constexpr int kBusyTimeoutMs = 100;

// How often a store that cannot write tries again, at most.
constexpr auto kRetryGap = std::chrono::seconds(2);

const char* const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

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

// The layout number in a user_version text; -1 when it is not a number.
int layoutNumber(const std::string& text) {
  int value = -1;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : -1;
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
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                 c == '-' || c == '_' || c == '.' || c == '~';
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

std::string makeLayout(sqlite3* db) {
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

std::string prepareStatements(SettingsConnection& connection) {
  struct {
    Statement* stmt;
    const char* sql;
  } statements[] = {
      {&connection.upsert,
       "INSERT INTO settings(key, kind, ivalue, tvalue) VALUES(?1, ?2, ?3, ?4) "
       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ivalue = excluded.ivalue, tvalue = "
       "excluded.tvalue"},
      {&connection.remove, "DELETE FROM settings WHERE key = ?1"},
      {&connection.removeAll, "DELETE FROM settings"},
  };
  for (auto& s : statements) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(connection.get(), s.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    s.stmt->reset(raw);
    if (rc != SQLITE_OK) return errorOf(connection.get());
  }
  return "";
}

// One opening of the file at a path: the connection, the rows and the log
// lines it gathers on the way.
class Opener {
 public:
  explicit Opener(std::string path) : path_(std::move(path)) {}

  OpenedStore open(bool fresh);
  // Builds an empty store and opens it; "" on success, else what went wrong.
  std::string createEmpty();
  SettingsConnection takeConnection() { return std::move(connection_); }

 private:
  // Opens the file at the path for writing and reads it; "" on success,
  // else what went wrong.
  std::string openExisting();
  // Reads the file at the path without writing anything (a read-only disk
  // or file); "" when its settings were read.
  std::string readWithoutWriting();
  // Reads a copy of the file and its log made in the temporary folder.
  std::string readCopy();
  // Checks that the open database is ours and loads its rows.
  std::string readContents();
  // Moves a damaged file aside (with its companions); false when it could
  // not, and the file was left where it is.
  bool setAside(const std::string& why);
  // Copies a damaged write-ahead log aside before SQLite, opening the
  // store, throws away what it cannot read, and says so.
  void keepDamagedLog();
  // Marks the file found as not a settings database of ours, for `why`.
  std::string notOurs(std::string why);
  // Keeps a line for the log.
  void report(std::string line) { report_.push_back(std::move(line)); }
  OpenedStore finish(Opening outcome);
  // Ends the opening of a newer version's store, read when `problem` is "".
  OpenedStore finishNewer(const std::string& problem);

  std::string path_;
  SettingsConnection connection_;
  StoredValues values_;
  bool notOurs_ = false;  // the file found is damaged or not ours
  bool newer_ = false;    // the file found has a newer version's layout
  bool logSetAside_ = false;
  std::vector<std::string> report_;
};

OpenedStore Opener::open(bool fresh) {
  std::error_code ec;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  if (fresh) removeWithCompanions(path_);

  Opening made = Opening::Created;
  if (exists(path_)) {
    keepDamagedLog();
    std::string problem = openExisting();
    if (newer_) return finishNewer(problem);
    if (!problem.empty()) {
      int code = connection_ ? sqlite3_errcode(connection_.get()) & 0xff : SQLITE_OK;
      bool damaged = notOurs_ || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
      if (!damaged) {
        // The file may be fine: the disk is full or read-only, the file is
        // in use, or the folder fails us for now. Leave it be and play from
        // what it holds, read without writing; never write over it with
        // anything but what was read from it.
        connection_.close();
        values_.clear();
        if (std::string unread = readWithoutWriting(); !unread.empty()) {
          values_.clear();
          report("settings store: cannot use " + path_ + " now (" + problem +
                 "); it is left as it is, and settings are kept in memory only for this run");
          return finish(Opening::LeftAlone);
        }
        if (newer_) return finishNewer("");
        report("settings store: cannot write to " + path_ + " (" + problem +
               "); its settings were read and are played from; changes are kept in memory and "
               "saved as soon as writing works again");
        return finish(Opening::ReadOnly);
      }
      if (!setAside(problem)) return finish(Opening::LeftAlone);
      made = Opening::SetAside;
    } else if (sqlite3_db_readonly(connection_.get(), "main") == 1) {
      // Opened, but only for reading (a read-only disk or file).
      connection_.close();
      report("settings store: cannot write to " + path_ +
             " (the file or the disk is read-only); its settings were read and are played "
             "from; changes are kept in memory and saved as soon as writing works again");
      return finish(Opening::ReadOnly);
    } else {
      return finish(Opening::Opened);
    }
  } else {
    // A log or lock file without its database belongs to nothing we can use.
    removeWithCompanions(path_);
  }

  if (std::string problem = createEmpty(); !problem.empty()) {
    connection_.close();
    report("settings store: cannot create " + path_ + " (" + problem +
           "); settings are kept in memory only, until the store can be made");
    return finish(Opening::NotCreated);
  }
  return finish(made);
}

OpenedStore Opener::finish(Opening outcome) {
  OpenedStore opened;
  opened.outcome = outcome;
  opened.connection = std::move(connection_);
  opened.values = std::move(values_);
  opened.report = std::move(report_);
  opened.logSetAside = logSetAside_;
  return opened;
}

OpenedStore Opener::finishNewer(const std::string& problem) {
  connection_.close();
  if (!problem.empty()) {
    values_.clear();
    report("settings store: " + path_ +
           " was written by a newer version of the game and cannot be read by this one (" + problem +
           "); it is left as it is, and this run plays on defaults kept in memory only");
    return finish(Opening::LeftAlone);
  }
  report("settings store: " + path_ +
         " was written by a newer version of the game; its settings were read and are played from, "
         "and changes are kept in memory only for this run so that the newer layout is never written over");
  return finish(Opening::Newer);
}

std::string Opener::openExisting() {
  std::error_code ec;
  if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec)
    return notOurs("the file is empty");
  // A header that claims a newer write format than the library's opens
  // read-only though file and disk may be written: every change would fail
  // and the run's progress be gone at the next start.
  if (writeVersionOf(path_) > 2) return notOurs("a file format this game cannot write");

  if (openDatabase(path_, SQLITE_OPEN_READWRITE, connection_.db) != SQLITE_OK) {
    return "cannot open it: " + errorOf(connection_.get());
  }
  prepareConnection(connection_.get());
  // Only reads until the file is known to be ours, so a file that is set
  // aside is left as it was found.
  if (auto problem = readContents(); !problem.empty() || newer_) return problem;
  if (auto problem = configure(connection_.get()); !problem.empty()) return problem;
  return prepareStatements(connection_);
}

std::string Opener::readWithoutWriting() {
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
    newer_ = false;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    if (openDatabase(fileUri(path_, parameters), flags, connection_.db) == SQLITE_OK) {
      prepareConnection(connection_.get());
      problem = readContents();
    } else {
      problem = "cannot open it: " + errorOf(connection_.get());
    }
    connection_.close();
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

std::string Opener::readCopy() {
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
  } else if (openDatabase(copy.string(), SQLITE_OPEN_READWRITE, connection_.db) == SQLITE_OK) {
    prepareConnection(connection_.get());
    problem = readContents();
  } else {
    problem = "cannot open a copy: " + errorOf(connection_.get());
  }
  connection_.close();
  fs::remove_all(folder, ec);
  return problem;
}

std::string Opener::readContents() {
  sqlite3* db = connection_.get();
  // The whole check, not the quick one: keys out of order in the table's
  // b-tree pass the quick check, and then a write goes in beside the old row
  // instead of replacing it, so the old value comes back at the next start.
  // A settings database is a few pages; the check costs nothing to speak of.
  std::string check;
  if (auto problem = queryFirst(db, "PRAGMA integrity_check(1)", check); !problem.empty()) return problem;
  if (check != "ok") {
    // The report spans lines; the log wants one.
    for (char& c : check) c = (c == '\n' || c == '\r') ? ' ' : c;
    if (check.size() > 200) check = check.substr(0, 200) + "...";
    return notOurs("integrity check: " + check);
  }

  std::string applicationId;
  if (auto problem = queryFirst(db, "PRAGMA application_id", applicationId); !problem.empty()) return problem;
  std::string version;
  if (auto problem = queryFirst(db, "PRAGMA user_version", version); !problem.empty()) return problem;
  if (applicationId != std::to_string(kApplicationId)) return notOurs("not a settings database of this game");
  const int layout = layoutNumber(version);
  if (layout < kLayoutVersion) return notOurs("unknown layout version " + version);
  newer_ = layout > kLayoutVersion;

  // The columns we read must all be there; a later version may have added
  // others, which are kept as they are.
  std::vector<std::string> columns;
  if (auto problem = queryColumn(db, "SELECT name FROM pragma_table_info('settings')", columns);
      !problem.empty()) {
    return problem;
  }
  for (const char* known : {"key", "kind", "ivalue", "tvalue"}) {
    if (std::find(columns.begin(), columns.end(), known) != columns.end()) continue;
    std::string why = std::string("the settings table has no column \"") + known + "\"";
    return newer_ ? why : notOurs(why);
  }

  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, ivalue, tvalue FROM settings", -1, &raw, nullptr) !=
      SQLITE_OK) {
    return errorOf(db);
  }
  Statement rows(raw);
  int rc;
  int ignored = 0;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
    int kind = sqlite3_column_int(raw, 1);
    if (kind == kKindInt) {
      sqlite3_int64 value = sqlite3_column_int64(raw, 2);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        ++ignored;
        continue;
      }
      values_[key] = static_cast<std::int32_t>(value);
    } else if (kind == kKindText) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 3));
      values_[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, 3)));
    } else {
      ++ignored;
    }
  }
  rows.reset();
  if (rc != SQLITE_DONE) {
    values_.clear();
    return errorOf(db);
  }
  if (ignored > 0) {
    report("settings store: ignored " + std::to_string(ignored) + " unreadable row(s) in " + path_);
  }
  return "";
}

// The new store is built whole under a temporary name and renamed into
// place, so a process killed on the way leaves no half-made store (only a
// temporary file, which the next start removes).
std::string Opener::createEmpty() {
  const std::string temp = path_ + ".tmp-" + std::to_string(getpid());
  removeWithCompanions(temp);
  Database building;
  std::string problem;
  if (openDatabase(temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, building) == SQLITE_OK) {
    prepareConnection(building.get());
    problem = exec(building.get(), "PRAGMA journal_mode=DELETE");
    if (problem.empty()) problem = exec(building.get(), "PRAGMA synchronous=FULL");
    if (problem.empty()) problem = makeLayout(building.get());
  } else {
    problem = errorOf(building.get());
  }
  // Closed here, not by the handle, to learn whether the last write made it.
  sqlite3* db = building.release();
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

void Opener::keepDamagedLog() {
  // A file that is no database is set aside whole, its log with it.
  if (writeVersionOf(path_) == 0) return;
  const std::string log = path_ + "-wal";
  const std::string damage = damageInWriteAheadLog(log);
  if (damage.empty()) return;
  logSetAside_ = true;
  std::string target = log + ".damaged-" + timestamp();
  for (int n = 2; exists(target); ++n) target = log + ".damaged-" + timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  fs::copy_file(log, target, ec);
  std::string kept = ec ? "no copy could be kept (" + ec.message() + ")" : "a copy is kept at " + target;
  report("settings store: the write-ahead log of " + path_ + " is damaged (" + damage + "); " + kept +
         "; the changes it held past the damage are lost");
}

std::string Opener::notOurs(std::string why) {
  notOurs_ = true;
  return why;
}

bool Opener::setAside(const std::string& why) {
  if (connection_) {
    // Leave the damaged file as it was found: no checkpoint into it on close.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  connection_.close();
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

}  // namespace

void SettingsConnection::close() {
  removeAll.reset();
  remove.reset();
  upsert.reset();
  db.reset();
}

OpenedStore openSettingsFile(const std::string& path, bool fresh) {
  return Opener(path).open(fresh);
}

WriteAgain::WriteAgain(std::string path, Opening outcome)
    : path_(std::move(path)),
      way_(outcome == Opening::ReadOnly     ? Way::Reopen
           : outcome == Opening::NotCreated ? Way::Create
                                            : Way::None) {}

SettingsConnection WriteAgain::attempt(bool now) {
  if (way_ == Way::None) return {};
  auto clock = std::chrono::steady_clock::now();
  if (!now && clock < nextAttempt_) return {};
  nextAttempt_ = clock + kRetryGap;
  SettingsConnection connection;
  std::string problem;
  if (way_ == Way::Create) {
    // A file made meanwhile by someone else is never written over.
    if (exists(path_)) {
      way_ = Way::None;
      return {};
    }
    // The store made here is empty: the rows read back from it are none.
    Opener opener(path_);
    problem = opener.createEmpty();
    connection = opener.takeConnection();
  } else {
    // The file read at open: it must still be ours and now writable.
    if (openDatabase(path_, SQLITE_OPEN_READWRITE, connection.db) != SQLITE_OK) {
      problem = errorOf(connection.get());
    } else {
      prepareConnection(connection.get());
      std::string applicationId;
      problem = queryFirst(connection.get(), "PRAGMA application_id", applicationId);
      if (problem.empty() && applicationId != std::to_string(kApplicationId)) {
        way_ = Way::None;
        problem = "not a settings database of this game";
      }
      std::string version;
      if (problem.empty()) problem = queryFirst(connection.get(), "PRAGMA user_version", version);
      if (problem.empty() && layoutNumber(version) != kLayoutVersion) {
        way_ = Way::None;
        problem = "a layout of another version";
      }
      if (problem.empty() && sqlite3_db_readonly(connection.get(), "main") != 0) problem = "read-only";
      if (problem.empty()) problem = configure(connection.get());
      if (problem.empty()) problem = prepareStatements(connection);
    }
  }
  if (!problem.empty()) return {};
  way_ = Way::None;
  return connection;
}

}  // namespace sino
