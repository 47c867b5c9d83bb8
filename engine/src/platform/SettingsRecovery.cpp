/*
 * Judges a settings store by SQLite's integrity_check and saves what can be read from a damaged
 * one. checkIntegrity sorts the complaints: when all of them concern indexes it rebuilds these and
 * checks again, and anything else is damage. copyReadableRecords scans the table from both ends
 * into one map by key and then writes the map in a single transaction, so the fresh store gets the
 * whole set or nothing.
 */
#include "platform/SettingsRecovery.h"

#include <map>
#include <sstream>
#include <vector>

#include "platform/SettingsFiles.h"
#include "platform/SqliteStatement.h"

namespace engine {
namespace {

// Beyond this many complaints the store is damaged whatever they say.
constexpr int MAX_COMPLAINTS = 100;

// An index can be built again from the table's rows, so these complaints alone mean no lost data.
// Duplicate keys can still make REINDEX fail, which checkIntegrity takes as damage.
bool isIndexComplaint(const std::string& line) {
    return (line.starts_with("row ") && line.find(" missing from index ") != std::string::npos) ||
           line.starts_with("wrong # of entries in index ") || line.starts_with("non-unique entry in index ");
}

// The complaints of integrity_check; empty when the store is sound, or one line when the check
// itself failed.
std::vector<std::string> complaints(sqlite3* db) {
    SqliteStatement statement(db, ("PRAGMA integrity_check(" + std::to_string(MAX_COMPLAINTS) + ")").c_str());
    if (!statement.valid()) return {sqlite3_errmsg(db)};
    std::vector<std::string> lines;
    int rc = SQLITE_ROW;
    while ((rc = statement.step()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // One result row may hold several lines, so it is split; "ok" and the "***" headings are
        // no complaints.
        std::istringstream rows(text ? text : "");
        for (std::string line; std::getline(rows, line);) {
            if (line != "ok" && !line.starts_with("***")) lines.push_back(line);
        }
    }
    // A check that breaks off counts as a complaint, so a store that cannot be read through does
    // not pass as sound.
    if (rc != SQLITE_DONE) lines.push_back(sqlite3_errmsg(db));
    return lines;
}

// type is SQLite's type of the value column and tells insert which field to bind: value for a
// blob, number for an integer. rowid settles which of two records with one key is later.
struct Record {
    sqlite3_int64 rowid;
    int kind;
    std::vector<unsigned char> value;
    int type;
    sqlite3_int64 number;
};

// Reads rows in the given order until the first one that cannot be read.
void scan(sqlite3* db, const char* sql, std::map<std::string, Record>& records) {
    SqliteStatement statement(db, sql);
    if (!statement.valid()) return;
    sqlite3_stmt* s = statement.get();
    while (statement.step() == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        if (!key) continue;
        // The type is read before the integer, since a conversion may change what
        // sqlite3_column_type reports; braces evaluate from left to right.
        Record record{sqlite3_column_int64(s, 0), sqlite3_column_int(s, 2), {}, sqlite3_column_type(s, 3),
                      sqlite3_column_int64(s, 3)};
        if (record.type == SQLITE_BLOB) {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 3));
            record.value.assign(bytes, bytes + sqlite3_column_bytes(s, 3));
        }
        auto [found, added] = records.try_emplace(key, record);
        // The higher rowid wins in either scan order: a key in rows 3 and 9 ends with row 9.
        // try_emplace was given a copy, so record is still whole and can be moved.
        if (!added && found->second.rowid < record.rowid) found->second = std::move(record);
    }
}

bool insert(SqliteStatement& statement, const std::string& key, const Record& record) {
    StatementUse use(statement);
    sqlite3_stmt* s = statement.get();
    sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    sqlite3_bind_int(s, 2, record.kind);
    if (record.type == SQLITE_BLOB) {
        sqlite3_bind_blob64(s, 3, record.value.data(), record.value.size(), SQLITE_TRANSIENT);
    } else if (record.type == SQLITE_INTEGER) {
        sqlite3_bind_int64(s, 3, record.number);
    }
    return statement.step() == SQLITE_DONE;
}

}  // namespace

Integrity checkIntegrity(sqlite3* db, bool writable, std::string& detail) {
    std::vector<std::string> lines = complaints(db);
    if (lines.empty()) return Integrity::Sound;
    detail = lines.front();
    bool indexesOnly = true;
    // One complaint of another kind is enough to call the store damaged.
    for (const std::string& line : lines) indexesOnly = indexesOnly && isIndexComplaint(line);
    // REINDEX writes, so on a connection that is not writable even a wrong index counts as damage.
    if (!indexesOnly || !writable || !executeSql(db, "REINDEX")) return Integrity::Damaged;
    // The first check stops at MAX_COMPLAINTS and may have left worse unsaid, so only a second
    // check without complaints counts as repaired.
    return complaints(db).empty() ? Integrity::IndexesRebuilt : Integrity::Damaged;
}

int copyReadableRecords(sqlite3* damaged, sqlite3* fresh) {
    std::map<std::string, Record> records;
    // Forwards, then backwards: a damaged page in the middle stops each scan at a different end.
    scan(damaged, "SELECT rowid, key, kind, value FROM settings NOT INDEXED ORDER BY rowid", records);
    // With rows 1 to 9 and row 5 unreadable, the first scan gives 1 to 4 and this one 9 to 6. NOT
    // INDEXED keeps SQLite to the table, as the key index may be damaged too.
    scan(damaged, "SELECT rowid, key, kind, value FROM settings NOT INDEXED ORDER BY rowid DESC", records);
    SqliteStatement statement(fresh, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!statement.valid() || !executeSql(fresh, "BEGIN IMMEDIATE")) return -1;
    for (const auto& [key, record] : records) {
        // One record that cannot be written undoes the whole copy, so a partial set is never
        // committed.
        if (!insert(statement, key, record)) {
            executeSql(fresh, "ROLLBACK");
            return -1;
        }
    }
    // The number counts distinct keys, so two rows with the same key add one.
    return executeSql(fresh, "COMMIT") ? static_cast<int>(records.size()) : -1;
}

}  // namespace engine
