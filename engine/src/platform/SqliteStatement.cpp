/*
 * Prepares, hands over and resets the SQLite statements that callers keep for reuse.
 */
#include "platform/SqliteStatement.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(_stmt);
        _stmt = nullptr;
    }
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far; finalizing null does nothing.
        sqlite3_finalize(_stmt);
        _stmt = other._stmt;
        other._stmt = nullptr;
    }
    return *this;
}

void SqliteStatement::reset() {
    if (!_stmt) return;
    sqlite3_reset(_stmt);
    // sqlite3_reset keeps the bindings, so they are dropped separately.
    sqlite3_clear_bindings(_stmt);
}

}  // namespace engine
