// Opening the settings store's database: from a path to a connection the
// store can write through, the settings it holds, and what was found and
// done on the way, as a value. The store itself (sqlite_settings.h) only
// reads and writes through what this hands it.
//
// The steps, in order, each taken only when the one before did not give a
// store that writes:
// - a damaged write-ahead log beside it is copied aside under a `.damaged-`
//   name first, as SQLite drops what it cannot read of it in silence;
// - the file found is checked whole (integrity check, our application id and
//   layout, a write format this library can write) before anything is
//   written to it, and its rows are read;
// - a file that is damaged or not ours is moved aside with its -wal/-shm
//   files under a `.damaged-` name and an empty store is made in its place;
// - a file that may be fine but cannot be written now (a full or read-only
//   disk, a file in use) is read without writing: a read-only connection,
//   the file alone when its log holds nothing, or a copy of file and log in
//   the temporary folder; it is never written over with anything but what
//   was read from it, and `WriteAgain` reopens it for writing later;
// - one written by a newer version (a higher layout number) is read when its
//   table still has the columns we know, and never written, as an older
//   layout would lose what the newer one keeps; one that cannot be read is
//   left alone, as is one that cannot even be read for another reason;
// - an empty store is built whole under `<path>.tmp-<pid>` and renamed into
//   place, so no half-made store is ever found; when that fails,
//   `WriteAgain` makes it later.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "backends/sqlite/sqlite_db.h"

namespace sino {

using StoredValue = std::variant<std::int32_t, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;

// A connection that writes the settings table, with the statements of the
// store's changes prepared once.
struct SettingsConnection {
  Database db;
  Statement upsert;     // ?1 key, ?2 kind, ?3 integer, ?4 text
  Statement remove;     // ?1 key
  Statement removeAll;  // every row

  explicit operator bool() const { return db != nullptr; }
  sqlite3* get() const { return db.get(); }
  // Finalises the statements, then closes the connection.
  void close();
};

// Where opening left the store.
enum class Opening {
  Opened,      // the file found is read and written
  Created,     // there was no file (or a fresh start was asked): an empty store was made
  SetAside,    // the file found was damaged or not ours: moved aside, an empty store made
  ReadOnly,    // the file found was read but cannot be written now
  Newer,       // the file found is a newer version's: read and played from, never written
  LeftAlone,   // the file found could not be read, or could not be moved aside: memory only
  NotCreated,  // no store could be made: memory only
};

struct OpenedStore {
  Opening outcome = Opening::LeftAlone;
  SettingsConnection connection;    // empty while the store cannot write
  StoredValues values;              // the settings read from the file
  std::vector<std::string> report;  // lines for the log, in the order they arose
  bool logSetAside = false;         // a damaged write-ahead log was copied aside
};

// Opens (or creates) the store at `path`, creating its folder; `fresh`
// deletes the existing database and its -wal/-shm files first. Never
// fails: see the file comment.
OpenedStore openSettingsFile(const std::string& path, bool fresh);

// Brings a store that opened without writing back to writing: makes the
// database that could not be made, or reopens for writing the one that was
// read (it must still be ours; what it holds now is not read again, the
// store's memory is the newer copy). Gives up for good where writing would
// lose what another holds: a file made meanwhile by someone else, one that
// is no longer ours, or one a newer version has written since.
class WriteAgain {
 public:
  WriteAgain(std::string path, Opening outcome);

  // True while an attempt may still succeed.
  bool pending() const { return way_ != Way::None; }
  // A writable connection when an attempt is due (at most one every 2 s
  // unless `now`) and works; empty otherwise.
  SettingsConnection attempt(bool now);

 private:
  enum class Way { None, Create, Reopen };

  std::string path_;
  Way way_;
  std::chrono::steady_clock::time_point nextAttempt_{};
};

}  // namespace sino
