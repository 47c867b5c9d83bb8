#include "platform/SettingsDatabase.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;
constexpr int MAX_ASIDE_NUMBER = 100000;
const char* const COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

enum class Verdict { Ours, Fresh, NotOurs, Unusable };

struct Inspection {
    Verdict verdict;
    std::string reason;
};

void report(const std::string& path, const std::string& message) { log("settings", path + ": " + message); }

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Inspection failure(sqlite3* db, int rc) {
    const std::string why = sqlite3_errmsg(db);
    return {isDamage(rc) ? Verdict::NotOurs : Verdict::Unusable, why};
}

// Runs a statement that yields one integer. SQLITE_ROW is reported as SQLITE_OK.
int queryInteger(sqlite3* db, const char* sql, sqlite3_int64& out) {
    SqliteStatement statement(db, sql);
    if (!statement.valid()) return sqlite3_extended_errcode(db);
    const int rc = statement.step();
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_ERROR : rc;
    out = sqlite3_column_int64(statement.get(), 0);
    return SQLITE_OK;
}

// quick_check finds broken pages (a truncated file) that the header alone does not show.
Inspection checkIntegrity(sqlite3* db, Verdict verdict) {
    SqliteStatement statement(db, "PRAGMA quick_check(1)");
    if (!statement.valid()) return failure(db, sqlite3_extended_errcode(db));
    const int rc = statement.step();
    if (rc != SQLITE_ROW) return failure(db, rc);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const std::string result = text ? text : "";
    if (result != "ok") return {Verdict::NotOurs, "damaged database (" + result + ")"};
    return {verdict, ""};
}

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

// Random bytes are recognised through a read-only, immutable connection first: a writable one
// would "roll back" or reset the -journal and -wal beside them, and those are kept with the file.
// The first statement is where SQLite notices: the open itself succeeds.
bool isNotADatabase(const std::string& path) {
    sqlite3* raw = nullptr;
    const std::string uri = fileUri(path) + "?immutable=1";
    sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const SqliteHandle probe(raw);
    sqlite3_int64 id = 0;
    return raw && (queryInteger(raw, "PRAGMA application_id", id) & 0xff) == SQLITE_NOTADB;
}

Inspection inspect(const std::string& path, sqlite3* db) {
    if (isNotADatabase(path)) return {Verdict::NotOurs, "file is not a database"};
    sqlite3_int64 id = 0;
    int rc = queryInteger(db, "PRAGMA application_id", id);
    if (rc != SQLITE_OK) return failure(db, rc);
    if (id == SETTINGS_APPLICATION_ID) return checkIntegrity(db, Verdict::Ours);
    sqlite3_int64 objects = 0;
    rc = queryInteger(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return failure(db, rc);
    if (id != 0 || objects != 0) return {Verdict::NotOurs, "a SQLite database of another program"};
    return checkIntegrity(db, Verdict::Fresh);
}

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool createSchema(sqlite3* db) {
    const std::string sql =
        "BEGIN IMMEDIATE;"
        "PRAGMA application_id = " +
        std::to_string(SETTINGS_APPLICATION_ID) +
        ";"
        "PRAGMA user_version = 1;"
        "CREATE TABLE IF NOT EXISTS settings ("
        "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "COMMIT;";
    if (execute(db, sql.c_str())) return true;
    if (!sqlite3_get_autocommit(db)) execute(db, "ROLLBACK");
    return false;
}

// WAL with full sync: a commit is durable once it returns, and a torn write never shows.
bool configure(sqlite3* db, Verdict verdict) {
    if (!execute(db, "PRAGMA journal_mode = WAL") || !execute(db, "PRAGMA synchronous = FULL")) return false;
    return verdict != Verdict::Fresh || createSchema(db);
}

SqliteHandle openRaw(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteHandle db(raw);
    if (rc != SQLITE_OK) {
        report(path,
               std::string("cannot open the settings store: ") + (raw ? sqlite3_errmsg(raw) : "no memory"));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BUSY_TIMEOUT_MS);
    return db;
}

bool anyExists(const std::string& base) {
    std::error_code error;
    if (std::filesystem::exists(base, error)) return true;
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (std::filesystem::exists(base + suffix, error)) return true;
    }
    return false;
}

// Renames path and its companion files to path + ".broken-<n>" (+ the same suffixes), with the
// first n that overwrites nothing. The new name, or empty when the rename failed. The -journal
// goes too: left behind, a hot journal would be rolled back into the fresh store.
std::string moveAside(const std::string& path) {
    for (int n = 1; n <= MAX_ASIDE_NUMBER; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        if (anyExists(aside)) continue;
        std::error_code error;
        std::filesystem::rename(path, aside, error);
        if (error) return "";
        for (const char* suffix : COMPANION_SUFFIXES) {
            if (std::filesystem::exists(path + suffix, error))
                std::filesystem::rename(path + suffix, aside + suffix, error);
        }
        return aside;
    }
    return "";
}

enum class Attempt { Ready, MovedAside, Failed };

Attempt attemptOpen(const std::string& path, bool mayMoveAside, SqliteHandle& db) {
    db = openRaw(path);
    if (!db) return Attempt::Failed;
    const Inspection inspection = inspect(path, db.get());
    if (inspection.verdict == Verdict::Unusable ||
        (inspection.verdict == Verdict::NotOurs && !mayMoveAside)) {
        report(path, "cannot use the settings store: " + inspection.reason);
        return Attempt::Failed;
    }
    if (inspection.verdict == Verdict::NotOurs) {
        db.reset();
        const std::string aside = moveAside(path);
        if (aside.empty()) {
            report(path, "not a settings store (" + inspection.reason + ") and it cannot be moved aside");
            return Attempt::Failed;
        }
        report(path, "not a settings store (" + inspection.reason + "); moved aside to " + aside +
                         ", starting a fresh store");
        return Attempt::MovedAside;
    }
    if (!configure(db.get(), inspection.verdict)) {
        report(path, std::string("cannot prepare the settings store: ") + sqlite3_errmsg(db.get()));
        return Attempt::Failed;
    }
    return Attempt::Ready;
}

}  // namespace

SqliteHandle openSettingsDatabase(const std::string& path) {
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    SqliteHandle db;
    Attempt attempt = attemptOpen(path, true, db);
    if (attempt == Attempt::MovedAside) attempt = attemptOpen(path, false, db);
    return attempt == Attempt::Ready ? std::move(db) : nullptr;
}

}  // namespace engine
