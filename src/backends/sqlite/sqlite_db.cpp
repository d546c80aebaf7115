// Small helpers over the SQLite C interface: see sqlite_db.h.
#include "backends/sqlite/sqlite_db.h"

#include <sqlite3.h>

namespace sino {

void CloseDatabase::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}

void FinalizeStatement::operator()(sqlite3_stmt* stmt) const {
  sqlite3_finalize(stmt);
}

int openDatabase(const std::string& name, int flags, Database& db) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  db.reset(raw);
  return rc;
}

std::string errorOf(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

std::string exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return "";
  // Copied before the free below, which accepts null too.
  std::string out = message ? message : errorOf(db);
  sqlite3_free(message);
  return out;
}

std::string queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return errorOf(db);
  // Owns the statement from here, so each way out finalises it.
  Statement stmt(raw);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    // SQLite's text lasts only until the next step, so it is copied into the row; a NULL column
    // gives a null pointer and is kept as "".
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    rows.emplace_back(text ? text : "");
  }
  // On an error midway, the rows gathered so far stay in `rows`. The message is read before `stmt`
  // is finalised on return.
  return rc == SQLITE_DONE ? "" : errorOf(db);
}

std::string queryFirst(sqlite3* db, const char* sql, std::string& value) {
  std::vector<std::string> rows;
  std::string problem = queryColumn(db, sql, rows);
  // A failed query leaves `value` untouched, while a query without rows empties it.
  if (problem.empty()) value = rows.empty() ? "" : rows.front();
  return problem;
}

}  // namespace sino
