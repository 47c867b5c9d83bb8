#pragma once

#include <sqlite3.h>

#include <string>

#include "platform/SqliteStatement.h"

namespace engine {

// Small pieces shared by the opening and the recovery of the settings store.

void reportSettings(const std::string& path, const std::string& message);

bool executeSql(sqlite3* db, const char* sql);

// Runs a statement that yields one integer. SQLITE_ROW is reported as SQLITE_OK.
int queryInteger(sqlite3* db, const char* sql, sqlite3_int64& out);

// Opens path with the given SQLite flags (a "file:" URI is built, so query may add
// "mode=ro" or "immutable=1"); extended result codes on, a busy timeout set. Null with the
// SQLite code in rc when it fails.
SqliteHandle openSqlite(const std::string& path, int flags, const std::string& query, int& rc);

// Renames path and its companion files to path + ".broken-<n>" (+ the same suffixes), with the
// first n that overwrites nothing. The new name, or empty when the rename failed.
std::string moveAside(const std::string& path);

}  // namespace engine
