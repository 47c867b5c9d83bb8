/*
 * Keeps bool, integer and blob records in a SQLite table, and gives callers their default when a
 * record cannot be read. Reads go through Impl::read, which hands a matching row to a callback.
 * Writes go through Impl::transact, which makes them one transaction and keeps its outcome for
 * saveProblem(). With an empty path there is no Impl, and with an unusable database the Impl stays
 * closed; either way getters return defaults and writes return false. The shared instance opens on
 * the first getInstance(), and setPath() destroys it, so no reference may be kept across that
 * call.
 */
#include "engine/platform/SettingsStore.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>

#include "engine/base/Log.h"
#include "engine/platform/DataHome.h"
#include "platform/SettingsDatabase.h"
#include "platform/SqliteStatement.h"

namespace engine {
namespace {

// Stored in the kind column; the numbers are part of the file format. ANY_KIND only asks.
enum Kind : int { ANY_KIND = 0, KIND_BOOL = 1, KIND_INTEGER = 2, KIND_BLOB = 3 };

// Binds ?1, the key's place in select, upsert and remove. SQLITE_TRANSIENT has SQLite copy the
// text, so the key need not outlive the call.
int bindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

struct Global {
    std::string path;
    std::unique_ptr<SettingsStore> store;
};

// Built on the first call, so code running during static initialisation can use it too.
Global& global() {
    static Global instance;
    return instance;
}

// The value column as a blob (empty for any other type).
Data columnBlob(sqlite3_stmt* statement) {
    // The type is asked first because sqlite3_column_blob would convert a number or text into
    // bytes instead of refusing it.
    if (sqlite3_column_type(statement, 1) != SQLITE_BLOB) return Data();
    const void* bytes = sqlite3_column_blob(statement, 1);
    return Data(bytes, bytes ? static_cast<size_t>(sqlite3_column_bytes(statement, 1)) : 0);
}

}  // namespace

const char* describeSaveProblem(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::None:
            return "saving";
        case SaveProblem::NotWritable:
            return "folder not writable";
        case SaveProblem::DiskFull:
            return "disk full";
        case SaveProblem::NewerVersion:
            return "store from a newer version";
        case SaveProblem::Unusable:
            return "no usable place for the store";
        // Leaves the switch to share the last return, which also covers a value outside the enum.
        case SaveProblem::WriteFailed:
            break;
    }
    return "write failed";
}

struct SettingsStore::Impl {
    std::string path;
    SqliteHandle db;
    bool writable = false;
    // Starts as what opening reported; each transaction that is attempted then replaces it.
    SaveProblem problem = SaveProblem::None;
    int recovered = -1;
    SqliteStatement select, upsert, remove, begin, commit, rollback;
    // Never cleared, so a store that keeps failing logs one read error, not one per lookup.
    bool readFailureLogged = false;
    bool readFailed = false;  // the last read met an error rather than a missing key

    explicit Impl(const std::string& file) : path(file) {
        OpenedSettings opened = openSettingsDatabase(file);
        db = std::move(opened.db);
        writable = opened.writable;
        problem = opened.problem;
        recovered = opened.recoveredRecords;
        // The statements stay empty here, and problem keeps the reason found while opening.
        if (!db) return;
        // The column order matters: the readers take kind from column 0 and value from column 1.
        select = SqliteStatement(db.get(), "SELECT kind, value FROM settings WHERE key = ?1");
        upsert = SqliteStatement(db.get(),
                                 "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
        remove = SqliteStatement(db.get(), "DELETE FROM settings WHERE key = ?1");
        begin = SqliteStatement(db.get(), "BEGIN IMMEDIATE");
        commit = SqliteStatement(db.get(), "COMMIT");
        rollback = SqliteStatement(db.get(), "ROLLBACK");
        // Preparing fails when the table lacks one of these columns. The message is fetched before
        // the handle is dropped, since it is read from the handle; afterwards open() is false and
        // the store acts as closed.
        if (!select.valid() || !upsert.valid() || !remove.valid() || !begin.valid() || !commit.valid() ||
            !rollback.valid()) {
            log("settings", path + ": unexpected settings table: " + sqlite3_errmsg(db.get()));
            db.reset();
            if (problem == SaveProblem::None) problem = SaveProblem::WriteFailed;
        }
    }

    bool open() const { return db != nullptr; }

    void reportFailure(const char* what) {
        log("settings", path + ": " + what + " failed: " + sqlite3_errmsg(db.get()));
    }

    // For statements that return no rows. The result is taken before the reset at scope end, which
    // makes the statement ready for its next run.
    bool run(SqliteStatement& statement) {
        StatementUse use(statement);
        return statement.step() == SQLITE_DONE;
    }

    // Every write is one BEGIN IMMEDIATE transaction: taking the write lock up front means a
    // busy store waits (busy_timeout) instead of failing half-way through.
    bool transact(const std::function<bool()>& body) {
        // A write refused here leaves problem as it was.
        if (!open() || !writable) return false;
        // The body runs only once the lock is held, and the commit only if the body succeeded; a
        // false from any of the three leads to the rollback below.
        if (run(begin) && body() && run(commit)) {
            problem = SaveProblem::None;
            return true;
        }
        // Both codes are read before the rollback, because its own SQLite calls would overwrite
        // them.
        const int code = sqlite3_extended_errcode(db.get());
        const int error = sqlite3_system_errno(db.get());
        reportFailure("writing");
        // Autocommit is on when no transaction is open: BEGIN failed, or SQLite has already rolled
        // back by itself. A ROLLBACK would then only fail.
        if (!sqlite3_get_autocommit(db.get())) run(rollback);
        // The low byte of an extended code is its primary code: SQLITE_READONLY_DBMOVED, 1032,
        // gives 8, SQLITE_READONLY. The system error is tested too, since a plain I/O error names
        // its cause only there.
        const int primary = code & 0xff;
        if (primary == SQLITE_FULL || error == ENOSPC || error == EDQUOT || error == EFBIG) {
            problem = SaveProblem::DiskFull;
        } else if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
                   error == EROFS || error == EACCES || error == EPERM) {
            problem = SaveProblem::NotWritable;
        } else {
            problem = SaveProblem::WriteFailed;
        }
        return false;
    }

    // A bind that fails (a blob beyond SQLite's size limit) must fail the write: stepping anyway
    // would store NULL over the earlier value.
    bool write(const Entry& entry) {
        // Read and write happen under the same write lock, so no other connection can change the
        // number in between. A missing key or a record of another kind counts as 0; only a read
        // error stops the write. The sum is clamped, so 2147483640 plus 10 stores 2147483647.
        if (const Addition* addition = std::get_if<Addition>(&entry.value)) {
            int stored = 0;
            if (!readInteger(entry.key, KIND_INTEGER, stored) && readFailed) return false;
            const auto sum = std::clamp<long long>(static_cast<long long>(stored) + addition->amount, INT_MIN, INT_MAX);
            return write({entry.key, static_cast<int>(sum)});
        }
        // Lays bytes over the stored blob, after filling its missing tail from base. With 3 bytes
        // stored, a base of 5 and 2 bytes for offset 6, base supplies bytes 3 and 4, byte 5
        // becomes zero and the patch fills 6 and 7.
        if (const Patch* patch = std::get_if<Patch>(&entry.value)) {
            Data stored;
            read(entry.key, KIND_BLOB, [&](sqlite3_stmt* s) { stored = columnBlob(s); });
            // Taking a failed read for an empty blob would replace the stored bytes with base.
            if (readFailed) return false;
            std::vector<uint8_t>& bytes = stored.bytes();
            const std::vector<uint8_t>& base = patch->base.bytes();
            if (bytes.size() < base.size()) bytes.insert(bytes.end(), base.begin() + static_cast<long>(bytes.size()), base.end());
            const size_t end = patch->offset + patch->bytes.getSize();
            if (bytes.size() < end) bytes.resize(end, 0);
            std::copy_n(patch->bytes.getBytes(), patch->bytes.getSize(), bytes.begin() + static_cast<long>(patch->offset));
            return write({entry.key, stored});
        }
        StatementUse use(upsert);
        sqlite3_stmt* s = upsert.get();
        if (bindKey(s, entry.key) != SQLITE_OK || bindValue(s, entry.value) != SQLITE_OK) return false;
        return upsert.step() == SQLITE_DONE;
    }

    // Fills ?2 with the kind and ?3 with the value. The code returned is that of the value, the
    // bind that can fail on size.
    static int bindValue(sqlite3_stmt* s, const Value& value) {
        if (const bool* flag = std::get_if<bool>(&value)) {
            sqlite3_bind_int(s, 2, KIND_BOOL);
            return sqlite3_bind_int(s, 3, *flag ? 1 : 0);
        }
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(s, 2, KIND_INTEGER);
            return sqlite3_bind_int(s, 3, *number);
        }
        const Data* data = std::get_if<Data>(&value);
        if (!data) return SQLITE_MISUSE;  // additions and patches are turned into values before this
        sqlite3_bind_int(s, 2, KIND_BLOB);
        // A null pointer would bind SQL NULL, so an empty blob is bound as a zero-length blob.
        if (data->getSize() == 0) return sqlite3_bind_zeroblob(s, 3, 0);
        return sqlite3_bind_blob64(s, 3, data->getBytes(), data->getSize(), SQLITE_TRANSIENT);
    }

    // Calls found with the value column when key holds a record of this kind.
    template <typename Found>
    void read(const std::string& key, int kind, Found&& found) {
        // Describes the latest read only, so write() checks it before reading again. A closed
        // store counts as a missing key, not as an error.
        readFailed = false;
        if (!open()) return;
        StatementUse use(select);
        bindKey(select.get(), key);
        const int rc = select.step();
        readFailed = rc != SQLITE_ROW && rc != SQLITE_DONE;
        // Kinds are not converted: asking for an integer where a blob is stored is a miss.
        const bool match =
            rc == SQLITE_ROW && (kind == ANY_KIND || sqlite3_column_int(select.get(), 0) == kind);
        // Runs before the statement is reset, while the column values are still valid. The
        // callback must not call read() itself, as it would use the same statement.
        if (match) found(select.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE && !readFailureLogged) {
            readFailureLogged = true;
            reportFailure("reading");
        }
    }

    // Leaves out untouched unless it returns true. A stored 3000000000 is refused rather than cut
    // down to an int.
    bool readInteger(const std::string& key, int kind, int& out) {
        bool ok = false;
        read(key, kind, [&](sqlite3_stmt* s) {
            const sqlite3_int64 value = sqlite3_column_int64(s, 1);
            ok = sqlite3_column_type(s, 1) == SQLITE_INTEGER && value >= INT_MIN && value <= INT_MAX;
            if (ok) out = static_cast<int>(value);
        });
        return ok;
    }
};

SettingsStore& SettingsStore::getInstance() {
    Global& g = global();
    // The path is settled at this moment; an empty one asks for the default, and if that is empty
    // too the store keeps nothing.
    if (!g.store) g.store = std::make_unique<SettingsStore>(g.path.empty() ? defaultPath() : g.path);
    return *g.store;
}

void SettingsStore::setPath(const std::string& file) {
    Global& g = global();
    // Closes the current store; the next getInstance() opens one at the new path, or at the
    // default path when file is empty.
    g.store.reset();
    g.path = file;
}

std::string SettingsStore::defaultPath() {
    if (const std::string problem = dataHomeProblem(); !problem.empty()) {
        log("settings", "no folder for saved progress, progress is not kept: " + problem);
        return "";
    }
    char* folder = SDL_GetPrefPath("leapling", "leapling");
    if (!folder) {
        log("settings", std::string("no folder for saved progress, progress is not kept: ") + SDL_GetError());
        return "";
    }
    // SDL_GetPrefPath ends the folder with a separator, so the name is simply appended. The string
    // belongs to the caller and is released with SDL_free.
    std::string path = std::string(folder) + "settings.db";
    SDL_free(folder);
    return path;
}

SettingsStore::SettingsStore(const std::string& file) : _path(file) {
    if (!file.empty()) _impl = std::make_unique<Impl>(file);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SettingsStore::~SettingsStore() = default;

bool SettingsStore::isOpen() const { return _impl && _impl->open(); }

SaveProblem SettingsStore::saveProblem() const { return _impl ? _impl->problem : SaveProblem::Unusable; }

int SettingsStore::recoveredRecords() const { return _impl ? _impl->recovered : -1; }

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    int value = 0;
    if (!_impl || !_impl->readInteger(key, KIND_BOOL, value)) return defaultValue;
    return value != 0;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    int value = 0;
    if (!_impl || !_impl->readInteger(key, KIND_INTEGER, value)) return defaultValue;
    return value;
}

Data SettingsStore::getDataForKey(const std::string& key, const Data& defaultValue) {
    Data value = defaultValue;
    if (!_impl) return value;
    _impl->read(key, KIND_BLOB, [&](sqlite3_stmt* s) {
        // A stored empty blob replaces the default; a value that is not a blob leaves the default
        // in place.
        if (sqlite3_column_type(s, 1) == SQLITE_BLOB) value = columnBlob(s);
    });
    return value;
}

bool SettingsStore::setBoolForKey(const std::string& key, bool value) { return setValues({{key, value}}); }

bool SettingsStore::setIntegerForKey(const std::string& key, int value) { return setValues({{key, value}}); }

bool SettingsStore::setDataForKey(const std::string& key, const Data& value) {
    return setValues({{key, value}});
}

// All entries are stored or none. They are applied in order, so an addition of 3 after setting the
// same key to 5 stores 8.
bool SettingsStore::setValues(const std::vector<Entry>& entries) {
    if (!_impl) return false;
    return _impl->transact([&] {
        for (const Entry& entry : entries) {
            if (!_impl->write(entry)) return false;
        }
        return true;
    });
}

// Also false when the store is closed or the read fails.
bool SettingsStore::hasKey(const std::string& key) {
    bool found = false;
    if (_impl) _impl->read(key, ANY_KIND, [&](sqlite3_stmt*) { found = true; });
    return found;
}

// Deleting a key that does not exist succeeds. A failure reaches the caller only through
// saveProblem().
void SettingsStore::deleteKey(const std::string& key) {
    if (!_impl) return;
    _impl->transact([&] {
        // Ends with the body, so the statement is reset before the commit runs.
        StatementUse use(_impl->remove);
        bindKey(_impl->remove.get(), key);
        return _impl->remove.step() == SQLITE_DONE;
    });
}

}  // namespace engine
