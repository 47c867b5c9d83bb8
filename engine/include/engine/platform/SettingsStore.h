#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Data.h"

namespace engine {

// Why the store keeps nothing new at the moment. None while every write lands.
enum class SaveProblem {
    None,
    NotWritable,   // the folder or the file is read-only
    DiskFull,
    NewerVersion,  // written by a newer version of the game: read, never written
    Unusable,      // no file can be kept there (a folder in its place, no data folder)
    WriteFailed,   // any other failed write
};

// A short English reason for logs and reports ("disk full").
const char* describeSaveProblem(SaveProblem problem);

// The key/value settings store: booleans, integers and byte blobs in one SQLite file. Every
// write is its own durable transaction, so a killed process leaves each record old or new.
// A store that cannot be written is opened read-only, so what it holds can still be read. A
// damaged store has its index rebuilt, or every readable record copied into a fresh store,
// the damaged file kept aside (".broken-N", with its -wal file); a file that is not a store at
// all is moved aside the same way. Each outcome is one line on stderr.
class SettingsStore {
public:
    // The process-wide store. Opens lazily at the path set with setPath (or a file in
    // SDL_GetPrefPath when none was set).
    static SettingsStore& getInstance();
    // Closes the open store (if any) and uses this file from the next access on.
    static void setPath(const std::string& file);
    // "settings.db" in SDL_GetPrefPath("leapling", "leapling"); empty (logged) when the platform
    // has no such folder, and then the store keeps nothing.
    static std::string defaultPath();

    explicit SettingsStore(const std::string& file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads of a missing key, or of a key stored as another kind, give the default. While the
    // store is not open (no usable file), reads give defaults and writes return false.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    Data getDataForKey(const std::string& key, const Data& defaultValue = Data());
    // False when the write failed (disk full, read-only): the earlier value stays.
    bool setBoolForKey(const std::string& key, bool value);
    bool setIntegerForKey(const std::string& key, int value);
    bool setDataForKey(const std::string& key, const Data& value);

    // Adds to the stored integer (0 when there is none) inside the write's transaction, held at
    // the int limits: two copies of the game adding coins to one store both keep theirs.
    struct Addition {
        int amount = 0;
    };
    // Overwrites bytes of the stored blob from offset on, inside the write's transaction; a
    // missing blob starts as base, a shorter one is filled up from base (then zeros). Two
    // copies changing different parts of one record both keep theirs.
    struct Patch {
        size_t offset = 0;
        Data bytes;
        Data base;
    };
    using Value = std::variant<bool, int, Data, Addition, Patch>;
    struct Entry {
        std::string key;
        Value value;
    };
    // Writes all entries in one transaction: after a crash or a failure either every one of them
    // is stored or none is. False when the write failed: the earlier values stay.
    bool setValues(const std::vector<Entry>& entries);

    bool hasKey(const std::string& key);
    void deleteKey(const std::string& key);

    const std::string& getPath() const { return _path; }
    // Something could be read (the store is open, perhaps read-only).
    bool isOpen() const;
    // Why writes do not land now: set at opening or by the last write that failed, cleared by
    // the next write that lands.
    SaveProblem saveProblem() const;
    bool isSaving() const { return saveProblem() == SaveProblem::None; }
    // Records copied out of a damaged store when it was opened; -1 when it was not damaged.
    int recoveredRecords() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _path;
};

}  // namespace engine
