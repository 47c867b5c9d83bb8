#pragma once

#include <sqlite3.h>

#include <memory>

namespace engine {

struct SqliteCloser {
    // close_v2 waits for statements that are still alive, so the order of destruction is free.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// A statement prepared once and reused. Every use ends with reset(), so a cached statement
// never keeps a read transaction (and with it the WAL) pinned between calls.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // On failure the statement is empty: valid() is false and every step reports SQLITE_MISUSE.
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement() { sqlite3_finalize(_stmt); }
    SqliteStatement(SqliteStatement&& other) noexcept : _stmt(other._stmt) { other._stmt = nullptr; }
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return _stmt != nullptr; }
    sqlite3_stmt* get() const { return _stmt; }
    int step() { return _stmt ? sqlite3_step(_stmt) : SQLITE_MISUSE; }
    void reset();

private:
    sqlite3_stmt* _stmt = nullptr;
};

// Resets a statement when the scope ends, whatever path leaves it.
class StatementUse {
public:
    explicit StatementUse(SqliteStatement& statement) : _statement(statement) {}
    ~StatementUse() { _statement.reset(); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    SqliteStatement& _statement;
};

}  // namespace engine
