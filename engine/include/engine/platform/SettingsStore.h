#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Data.h"

namespace engine {

// The key/value settings store: booleans, integers and byte blobs in one SQLite file. Every
// write is its own durable transaction, so a killed process leaves each record old or new.
// A file that is not a valid store is moved aside (kept, with its -wal file) and a fresh store
// is started, with one line on stderr.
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

    using Value = std::variant<bool, int, Data>;
    struct Entry {
        std::string key;
        Value value;
    };
    // Writes all entries in one transaction: after a crash or a failure either every one of them
    // is stored or none is. False when the write failed: the earlier values stay.
    bool setValues(const std::vector<Entry>& entries);

    bool hasKey(const std::string& key);
    void deleteKey(const std::string& key);
    // Kept for callers that expect it: writes are already durable.
    void flush() {}

    const std::string& getPath() const { return _path; }
    bool isOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _path;
};

}  // namespace engine
