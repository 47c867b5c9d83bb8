/*
 * Opens the settings store and finds a way to go on when the file is damaged, foreign, newer or
 * not writable. openWritable opens the file, inspect sorts it into a Verdict, and the verdict
 * picks the route: use it, move it aside and start afresh, recover its records, or only read it.
 * inspect has to come before configure, which writes the journal mode and the schema and so may
 * touch only a store of ours or an empty file. A result that cannot be written carries the reason
 * in problem.
 */
#include "platform/SettingsDatabase.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/SettingsFiles.h"
#include "platform/SettingsRecovery.h"

namespace engine {
namespace {

// Ours has the game's application id and a layout it knows; Fresh has neither an id nor any
// object. Unusable is a failure that does not prove damage, such as a lock held too long, so that
// file stays where it is.
enum class Verdict { Ours, Fresh, NotADatabase, Foreign, Newer, Unusable };

// rc is set only by failure; problemOf later turns it into a reason for the player.
struct Inspection {
    Verdict verdict;
    std::string reason;
    int rc = SQLITE_OK;
};

// The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, SQLITE_CORRUPT.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Call it straight after the failed query, since sqlite3_errmsg describes the latest call on db.
// The choice matters: NotADatabase gets the file moved aside, Unusable leaves it in place.
Inspection failure(sqlite3* db, int rc) {
    return {isDamage(rc) ? Verdict::NotADatabase : Verdict::Unusable, sqlite3_errmsg(db), rc};
}

// A bare file name has no parent, so "settings.db" gives "." and access can still be asked about
// the folder.
std::string folderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// With the error_code overload a path that cannot be examined counts as absent instead of
// throwing.
bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// What a failed open or write means for the player. A read-only file or folder shows as many
// different codes (a -shm or -wal that cannot be made), so the permissions decide first.
SaveProblem problemOf(const std::string& path, int rc) {
    if (access(folderOf(path).c_str(), W_OK) != 0 || (exists(path) && access(path.c_str(), W_OK) != 0))
        return SaveProblem::NotWritable;
    const int primary = rc & 0xff;
    // The two shared memory codes are compared in full: their primary code is SQLITE_IOERR, which
    // other read and write faults share, and those end as WriteFailed.
    if (primary == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE || rc == SQLITE_IOERR_SHMMAP)
        return SaveProblem::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || primary == SQLITE_CANTOPEN)
        return SaveProblem::NotWritable;
    return SaveProblem::WriteFailed;
}

// Random bytes are recognised through a read-only, immutable connection first: a writable one
// would "roll back" or reset the -journal and -wal beside them, and those are kept with the file.
// The first statement is where SQLite notices: the open itself succeeds.
bool isNotADatabase(const std::string& path) {
    int rc = SQLITE_OK;
    const SqliteHandle probe = openSqlite(path, SQLITE_OPEN_READONLY, "immutable=1", rc);
    sqlite3_int64 id = 0;
    // When the probe cannot be opened the answer is false, and the queries on the writable
    // connection decide instead.
    return probe && (queryInteger(probe.get(), "PRAGMA application_id", id) & 0xff) == SQLITE_NOTADB;
}

Inspection inspect(const std::string& path, sqlite3* db) {
    // This must precede the first query on db, because that query is what would make SQLite act on
    // the side files.
    if (isNotADatabase(path)) return {Verdict::NotADatabase, "file is not a database"};
    sqlite3_int64 id = 0;
    sqlite3_int64 version = 0;
    int rc = queryInteger(db, "PRAGMA application_id", id);
    if (rc == SQLITE_OK) rc = queryInteger(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return failure(db, rc);
    if (id == SETTINGS_APPLICATION_ID) {
        // With layout 1 known here, a store of layout 2 is Newer, while 0 and 1 pass as Ours.
        if (version > SETTINGS_LAYOUT_VERSION)
            return {Verdict::Newer, "written by a newer version of the game (layout " + std::to_string(version) + ")"};
        return {Verdict::Ours, ""};
    }
    // An id of 0 is SQLite's default and proves nothing, so the schema is counted too. A file that
    // the open has just created has id 0 and no objects, and becomes Fresh.
    sqlite3_int64 objects = 0;
    rc = queryInteger(db, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return failure(db, rc);
    if (id != 0 || objects != 0) return {Verdict::Foreign, "a SQLite database of another program"};
    return {Verdict::Fresh, ""};
}

// Id, version and table are committed together. Were the table written without the id, a run
// killed in between would leave a file that inspect calls Foreign next time.
bool createSchema(sqlite3* db) {
    const std::string sql = "BEGIN IMMEDIATE;"
                            "PRAGMA application_id = " +
                            std::to_string(SETTINGS_APPLICATION_ID) +
                            ";"
                            "PRAGMA user_version = " +
                            std::to_string(SETTINGS_LAYOUT_VERSION) +
                            ";"
                            "CREATE TABLE IF NOT EXISTS settings ("
                            "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                            "COMMIT;";
    if (executeSql(db, sql.c_str())) return true;
    // sqlite3_exec stops at the first statement that fails, which may leave the transaction open;
    // autocommit is off just then. If BEGIN itself failed there is nothing to roll back.
    if (!sqlite3_get_autocommit(db)) executeSql(db, "ROLLBACK");
    return false;
}

// WAL with full sync: a commit is durable once it returns, and a torn write never shows.
bool configure(sqlite3* db, Verdict verdict) {
    // The switch to WAL cannot be made inside a transaction, so it comes before the BEGIN in
    // createSchema.
    if (!executeSql(db, "PRAGMA journal_mode = WAL") || !executeSql(db, "PRAGMA synchronous = FULL"))
        return false;
    return verdict != Verdict::Fresh || createSchema(db);
}

// A successful open proves little, as SQLite reads the file only at the first statement. The count
// also fails when the settings table is missing.
bool canRead(sqlite3* db) {
    sqlite3_int64 count = 0;
    return queryInteger(db, "SELECT count(*) FROM settings", count) == SQLITE_OK;
}

// Read-only, so the player still sees their progress. "immutable" is the last resort for a
// folder where not even the -shm can be made; it does not see a -wal left by a killed run.
OpenedSettings openReadOnly(const std::string& path, SaveProblem problem, const std::string& reason) {
    for (const char* query : {"mode=ro", "immutable=1"}) {
        int rc = SQLITE_OK;
        SqliteHandle db = openSqlite(path, SQLITE_OPEN_READONLY, query, rc);
        if (db && canRead(db.get())) {
            reportSettings(path, reason + "; opened read-only, progress will not be saved (" +
                                     describeSaveProblem(problem) + ")");
            return {std::move(db), false, problem};
        }
    }
    reportSettings(path, reason + "; it cannot be read either, progress will not be saved");
    return {nullptr, false, problem};
}

OpenedSettings openFresh(const std::string& path, const std::string& before);

// The damaged file goes aside with its companions; what can still be read from it is copied
// into a fresh store in its place.
OpenedSettings recover(const std::string& path, const std::string& detail) {
    // The caller must have closed its connection by now: the file and its side files change names
    // here.
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        // A failed rename has no SQLite code; SQLITE_READONLY stands in for it and makes problemOf
        // answer NotWritable.
        return openReadOnly(path, problemOf(path, SQLITE_READONLY),
                            "damaged (" + detail + ") and it cannot be moved aside");
    }
    OpenedSettings fresh = openFresh(path, "damaged (" + detail + ")");
    if (!fresh.db) return fresh;
    int rc = SQLITE_OK;
    // SQLite finds a -wal by the name of its database. moveAside renamed both alike, so records
    // still in the log can be read as well.
    const SqliteHandle old = openSqlite(aside, SQLITE_OPEN_READONLY, "", rc);
    fresh.recoveredRecords = old ? copyReadableRecords(old.get(), fresh.db.get()) : 0;
    // A failed copy gives -1, but in this field -1 means that the store was not damaged, so it
    // becomes 0.
    if (fresh.recoveredRecords < 0) fresh.recoveredRecords = 0;
    reportSettings(path, "damaged (" + detail + "); " + std::to_string(fresh.recoveredRecords) +
                             " records recovered into a fresh store, the damaged file kept as " + aside);
    return fresh;
}

// Starts an empty store at a path that has just been cleared. before opens the log line and tells
// what became of the old file. A file that is not Fresh is refused, so configure never puts the
// schema into something already there.
OpenedSettings openFresh(const std::string& path, const std::string& before) {
    int rc = SQLITE_OK;
    SqliteHandle db = openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "", rc);
    if (db && inspect(path, db.get()).verdict == Verdict::Fresh && configure(db.get(), Verdict::Fresh))
        return {std::move(db), true};
    // db is null only when the open failed, and then the message has to come from rc.
    const std::string why = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    reportSettings(path, before + "; no fresh store can be started (" + why + "), progress will not be saved");
    return {nullptr, false, problemOf(path, db ? sqlite3_extended_errcode(db.get()) : rc)};
}

OpenedSettings openWritable(const std::string& path) {
    int rc = SQLITE_OK;
    SqliteHandle db = openSqlite(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "", rc);
    if (!db) {
        const std::string why = std::string("cannot open the settings store: ") + sqlite3_errstr(rc);
        // A file that refuses writing may still be readable; where no file exists there is nothing
        // to fall back on.
        if (exists(path)) return openReadOnly(path, problemOf(path, rc), why);
        reportSettings(path, why + ", progress will not be saved");
        return {nullptr, false, problemOf(path, rc)};
    }
    const Inspection inspection = inspect(path, db.get());
    switch (inspection.verdict) {
        case Verdict::NotADatabase:
        case Verdict::Foreign: {
            // The connection is closed before the rename, as an open one would go on using the
            // side files under their old names.
            db.reset();
            const std::string what = inspection.verdict == Verdict::Foreign ? "not a settings store of this game ("
                                                                            : "damaged (";
            const std::string aside = moveAside(path);
            if (aside.empty()) {
                // Unlike recover, this does not try to read the file in place: it is not known to
                // hold settings.
                reportSettings(path, what + inspection.reason + ") and it cannot be moved aside");
                return {nullptr, false, problemOf(path, SQLITE_READONLY)};
            }
            OpenedSettings fresh = openFresh(path, what + inspection.reason + ")");
            if (fresh.db) {
                reportSettings(path, what + inspection.reason + "); moved aside to " + aside +
                                         ", starting a fresh store");
            }
            return fresh;
        }
        case Verdict::Newer:
            db.reset();
            // A newer layout is no damage, so the file keeps its name and content for the game
            // version that wrote it.
            return openReadOnly(path, SaveProblem::NewerVersion, inspection.reason);
        case Verdict::Unusable:
            db.reset();
            return openReadOnly(path, problemOf(path, inspection.rc),
                                "cannot use the settings store: " + inspection.reason);
        case Verdict::Ours: {
            // SQLite falls back to a read-only connection when the file refuses writing, so a
            // successful SQLITE_OPEN_READWRITE does not prove that writes will work.
            if (sqlite3_db_readonly(db.get(), "main") == 1) {
                db.reset();
                return openReadOnly(path, SaveProblem::NotWritable, "the store is read-only");
            }
            std::string detail;
            // true is right here because the test above has ruled out a read-only connection, so
            // indexes may be rebuilt.
            const Integrity integrity = checkIntegrity(db.get(), true, detail);
            if (integrity == Integrity::Damaged) {
                db.reset();
                return recover(path, detail);
            }
            if (integrity == Integrity::IndexesRebuilt)
                reportSettings(path, "damaged (" + detail + "); its index was rebuilt, nothing was lost");
            break;
        }
        case Verdict::Fresh:
            break;
    }
    if (!configure(db.get(), inspection.verdict)) {
        // Code and message belong to the connection and must be taken before reset closes it.
        const int code = sqlite3_extended_errcode(db.get());
        const std::string why = std::string("cannot prepare the settings store: ") + sqlite3_errmsg(db.get());
        db.reset();
        return openReadOnly(path, problemOf(path, code), why);
    }
    return {std::move(db), true};
}

}  // namespace

OpenedSettings openSettingsDatabase(const std::string& path) {
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    // An error here is not examined: the next check asks whether the folder exists, which is what
    // counts.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    // Catches a directory at the path itself, or a parent that is missing or is a plain file,
    // before SQLite is asked to open anything.
    if (std::filesystem::is_directory(path, error) || (!folder.empty() && !std::filesystem::is_directory(folder, error))) {
        reportSettings(path, "no settings store can be kept there, progress will not be saved");
        return {nullptr, false, SaveProblem::Unusable};
    }
    return openWritable(path);
}

}  // namespace engine
