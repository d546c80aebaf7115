// Small helpers over the SQLite C interface shared by the settings store's
// opening and its reads and writes: handles that close themselves, running
// statements, and the error text of a connection.
//
// The header names SQLite's types without including its header, so that
// code which only holds a handle stays free of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sino {

struct CloseDatabase {
  // Closes the connection once its last statement is finalised.
  void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* stmt) const;
};

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Opens `name` with `flags` (SQLITE_OPEN_*) and returns SQLite's result
// code. `db` receives the connection even when opening fails, as SQLite
// hands one out to tell why; it stays empty only when memory ran out.
int openDatabase(const std::string& name, int flags, Database& db);

// The last error of `db`, or "out of memory" when there is no connection.
std::string errorOf(sqlite3* db);

// Runs statements that return no rows we need; "" on success.
std::string exec(sqlite3* db, const char* sql);

// Collects the first column of every row of `sql`; "" on success.
std::string queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows);

// The first column of the first row of `sql` ("" when there is none);
// "" on success, else what went wrong.
std::string queryFirst(sqlite3* db, const char* sql, std::string& value);

}  // namespace sino
