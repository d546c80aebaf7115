// The SQLite settings store over an open connection: the in-memory copy
// that reads come from, the writes that follow every change, batches, and
// the whole copy written again after a failed write. See sqlite_settings.h
// for the contract; the database's layout is in sqlite_layout.h.
#include "backends/sqlite/sqlite_settings.h"

#include <sqlite3.h>

#include <utility>

#include "api/system.h"
#include "backends/sqlite/sqlite_layout.h"

namespace sino {

using settings_layout::kKindInt;
using settings_layout::kKindText;

// Members are initialised in the order they are declared, so writeAgain_ reads the member path_,
// as the parameter has been moved from by then. When a file and its log were both set aside,
// SetAside is the trouble kept.
SqliteSettings::SqliteSettings(std::string path, LogFn log, OpenedStore opened)
    : path_(std::move(path)),
      log_(std::move(log)),
      db_(std::move(opened.connection)),
      values_(std::move(opened.values)),
      writeAgain_(path_, opened.outcome),
      troubleAtStart_(opened.outcome == Opening::SetAside ? StoreTrouble::SetAside
                      : opened.outcome == Opening::Newer  ? StoreTrouble::Newer
                      : opened.logSetAside                ? StoreTrouble::LogSetAside
                                                          : StoreTrouble::None) {
  for (const std::string& line : opened.report) report(line);
}

std::unique_ptr<SqliteSettings> SqliteSettings::open(const std::string& path, LogFn log, Options options) {
  return std::unique_ptr<SqliteSettings>(
      new SqliteSettings(path, std::move(log), openSettingsFile(path, options.fresh)));
}

SqliteSettings::~SqliteSettings() {
  // The last chance to save changes still waiting; it does not wait for the 2 s gap.
  retryPendingWrite();
}

// SQLITE_STATIC makes SQLite keep pointers to the caller's strings instead of copying them, so key
// and value must stay unchanged until the bindings are cleared. An integer 7 goes in as kKindInt,
// 7, NULL; a text "7" as kKindText, NULL, "7".
bool SqliteSettings::writeValue(const std::string& key, const StoredValue& value) {
  sqlite3_stmt* stmt = db_.upsert.get();
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (const auto* number = std::get_if<std::int32_t>(&value)) {
    sqlite3_bind_int(stmt, 2, kKindInt);
    sqlite3_bind_int(stmt, 3, *number);
    sqlite3_bind_null(stmt, 4);
  } else {
    const auto& text = std::get<std::string>(value);
    sqlite3_bind_int(stmt, 2, kKindText);
    sqlite3_bind_null(stmt, 3);
    sqlite3_bind_text(stmt, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_.get());
  // A prepared statement must be reset before it can be bound again. Reset alone keeps the
  // bindings, so the pointers are cleared separately.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool SqliteSettings::removeKey(const std::string& key) {
  sqlite3_stmt* stmt = db_.remove.get();
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_.get());
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return ok;
}

bool SqliteSettings::removeAll() {
  sqlite3_stmt* stmt = db_.removeAll.get();
  bool ok = sqlite3_step(stmt) == SQLITE_DONE;
  if (!ok) lastError_ = errorOf(db_.get());
  sqlite3_reset(stmt);
  return ok;
}

// Makes the database hold exactly the in-memory copy, in one transaction
// (the open batch's, when there is one).
bool SqliteSettings::resync() {
  // SQLite refuses a BEGIN inside an open transaction, so within a batch the rows join that one
  // and endBatch commits them.
  const bool ownTransaction = !batchOpen_;
  if (ownTransaction) {
    // IMMEDIATE takes the write lock here, so a database locked by another writer fails before any
    // row is touched.
    if (auto problem = exec(db_.get(), "BEGIN IMMEDIATE"); !problem.empty()) {
      lastError_ = problem;
      return false;
    }
  }
  // Emptying the table first also drops rows whose keys are no longer in memory.
  bool ok = removeAll();
  for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = writeValue(it->first, it->second);
  if (!ownTransaction) return ok;
  if (ok) {
    if (auto problem = exec(db_.get(), "COMMIT"); !problem.empty()) {
      lastError_ = problem;
      ok = false;
    }
  }
  // Brings back the rows removed above, and ends a transaction that a failed COMMIT can leave
  // open.
  if (!ok) exec(db_.get(), "ROLLBACK");
  return ok;
}

// Logs only the turn from working to failing and back: three failed writes followed by a good one
// give two lines. While needsResync_ is set, `ok` must come from a resync, since success clears
// the flag for every waiting change.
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
         "); the value is kept for this run and saved as soon as writing works again");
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

// The fallback stands in for a missing key only. A key that holds text gives 0, even when the text
// is "12".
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

// Unlike getText, this turns a number into text: 5 gives "5". A missing key and an empty text both
// give "", and has() tells them apart.
std::string SqliteSettings::textOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  if (const auto* number = std::get_if<std::int32_t>(&it->second)) return std::to_string(*number);
  return std::get<std::string>(it->second);
}

void SqliteSettings::setInt(const std::string& key, std::int32_t value) {
  setValue(key, value);
}
void SqliteSettings::setText(const std::string& key, const std::string& value) {
  setValue(key, value);
}

bool SqliteSettings::tryToWriteAgain(bool now) {
  if (db_) return true;
  db_ = writeAgain_.attempt(now);
  if (!db_) return false;
  // Setting the flag first also makes afterWrite log the recovery on success, and stay silent if
  // this write fails.
  needsResync_ = true;  // the whole copy in memory goes in
  afterWrite(resync(), "settings", "");
  return true;
}

void SqliteSettings::setValue(const std::string& key, StoredValue value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Values of different kinds are never equal, so replacing 1 with "1" is written. While a write
    // is pending, even an unchanged value goes on, to trigger another try.
    if (it->second == value && !needsResync_) return;  // already stored
    it->second = std::move(value);
  } else {
    it = values_.emplace(key, std::move(value)).first;
  }
  noteChange();
  if (!db_) {
    // The attempt may be skipped as too early; the flag then keeps the change waiting for a later
    // one.
    needsResync_ = true;
    tryToWriteAgain(false);
    return;
  }
  // After a failure one row is not enough: if "a" failed and "b" is set now, only the whole copy
  // brings both in.
  afterWrite(needsResync_ ? resync() : writeValue(it->first, it->second), "setting", key);
}

void SqliteSettings::remove(const std::string& key) {
  // The key leaves memory whichever way the test goes; a missing key goes on only to retry a
  // pending write.
  if (values_.erase(key) == 0 && !needsResync_) return;
  noteChange();
  if (!db_) {
    needsResync_ = true;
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
    needsResync_ = true;
    tryToWriteAgain(false);
    return;
  }
  afterWrite(needsResync_ ? resync() : removeAll(), "the removal of every setting", "");
}

// The depth is counted even without a connection, so that each endBatch finds its match. Only the
// outermost call starts a transaction.
void SqliteSettings::beginBatch() {
  if (batchDepth_++ > 0 || !db_) return;
  // When the transaction cannot start, changes are committed one by one.
  if (auto problem = exec(db_.get(), "BEGIN IMMEDIATE"); problem.empty()) batchOpen_ = true;
}

void SqliteSettings::endBatch() {
  // With two nested batches the first end takes the depth from 2 to 1 and returns; the second
  // reaches 0 and commits. An end without a begin does nothing.
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchOpen_) return;
  // Cleared before resync runs below, which must then begin a transaction of its own after the
  // rollback.
  batchOpen_ = false;
  if (!needsResync_) {
    if (auto problem = exec(db_.get(), "COMMIT"); problem.empty())
      return;
    else
      lastError_ = problem;
  }
  // Some change of the batch did not reach the database: nothing of it is
  // kept there, and the whole copy is written again.
  exec(db_.get(), "ROLLBACK");
  afterWrite(resync(), "a group of settings", "");
}

void SqliteSettings::retryPendingWrite() {
  if (!db_) {
    tryToWriteAgain(true);
    return;
  }
  if (needsResync_) afterWrite(resync(), "settings", "");
}

// The first call after a failure only sets the timer: seen at 10 s, the change is retried at 12 s,
// then 14 s. Nothing is tried inside a batch, whose end settles its own changes.
void SqliteSettings::retryWhenDue(std::chrono::steady_clock::time_point now) {
  constexpr auto kRetryGap = std::chrono::seconds(2);
  if (!needsResync_ || batchDepth_ > 0) return;
  if (nextRetry_ == std::chrono::steady_clock::time_point{}) nextRetry_ = now + kRetryGap;
  if (now < nextRetry_) return;
  nextRetry_ = now + kRetryGap;
  retryPendingWrite();
  // Back to "not set", so the next failure starts with a full gap.
  if (!needsResync_) nextRetry_ = {};
}

bool SqliteSettings::savesChanges() const {
  // Stricter than persistent(), which asks only for a connection: a change still waiting makes
  // this false.
  return db_ && !needsResync_;
}

}  // namespace sino
