/*
 * Holds the SQLite and file system steps that opening and recovery share. Databases are opened
 * through a percent-encoded URI, and a store is renamed together with its side files. Failures
 * come back as false, a code, null or an empty string, and no state is kept between calls.
 */
#include "platform/SettingsFiles.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr int MAX_ASIDE_NUMBER = 100000;
const char* const COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

std::string fileUri(const std::string& path) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += {'%', HEX[c >> 4], HEX[c & 15]};
        }
    }
    return uri;
}

// A companion left without its main file also makes the name taken, or a later rename could
// overwrite it.
bool anyExists(const std::string& base) {
    std::error_code error;
    if (std::filesystem::exists(base, error)) return true;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (std::filesystem::exists(base + suffix, error)) return true;
    }
    return false;
}

}  // namespace

void reportSettings(const std::string& path, const std::string& message) {
    log("settings", path + ": " + message);
}

bool executeSql(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int queryInteger(sqlite3* db, const char* sql, sqlite3_int64& out) {
    SqliteStatement statement(db, sql);
    if (!statement.valid()) return sqlite3_extended_errcode(db);
    const int rc = statement.step();
    // A statement without a row leaves out unset, so SQLITE_DONE must not pass as success.
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

SqliteHandle openSqlite(const std::string& path, int flags, const std::string& query, int& rc) {
    sqlite3* raw = nullptr;
    const std::string uri = fileUri(path) + (query.empty() ? "" : "?" + query);
    rc = sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
    // Wrapped before rc is examined, because SQLite can hand back a handle even when the open
    // fails, and that one has to be closed too.
    SqliteHandle db(raw);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    return db;
}

// The -journal goes too: left behind, a hot journal would be rolled back into the fresh store.
std::string moveAside(const std::string& path) {
    for (int n = 1; n <= MAX_ASIDE_NUMBER; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        if (anyExists(aside)) continue;
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        // The main file goes first: if it cannot be renamed, its companions have not moved and the
        // store stays together.
        if (error) return "";
        for (const char* suffix : COMPANION_SUFFIXES) {
            if (std::filesystem::exists(path + suffix, error))
                std::filesystem::rename(path + suffix, aside + suffix, error);
        }
        return aside;
    }
    return "";
}

}  // namespace engine
