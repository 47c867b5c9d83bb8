#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Data.h"

namespace engine {

// Finds content files. A relative name is tried in every search path, and inside each search
// path in every resolution directory in order; the resolution list starts with the empty
// directory, so the plain path is tried before e.g. "img/medium/". Without any search path,
// names are relative to the working directory. Entries keep a trailing slash; adding an entry
// that is already listed changes nothing.
class FileUtils {
public:
    static FileUtils& getInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }
    void setSearchResolutionsOrder(const std::vector<std::string>& directories);
    void addSearchResolutionsOrder(const std::string& directory, bool front = false);
    const std::vector<std::string>& getSearchResolutionsOrder() const { return _resolutions; }

    // The first existing file for the name; empty when none. Absolute paths are returned as they
    // are when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;

    static constexpr size_t MAX_FILE_BYTES = 64u << 20;

    // Whole file; empty when missing or larger than maxBytes (64 MiB by default).
    std::string getStringFromFile(const std::string& filename, size_t maxBytes = MAX_FILE_BYTES) const;
    Data getDataFromFile(const std::string& filename, size_t maxBytes = MAX_FILE_BYTES) const;
    // Reads a file by its exact path (no search). nullopt when missing, unreadable or larger than
    // maxBytes; `why` then gets a short reason for the caller's log line ("not found", ...).
    static std::optional<std::string> readText(const std::string& path, size_t maxBytes = MAX_FILE_BYTES,
                                               std::string* why = nullptr);
    // The directory part of a path, with its trailing slash ("a/b/" for "a/b/c.png").
    static std::string directoryOf(const std::string& path);
    // The search path that holds path once its "." and ".." steps are resolved; empty when no
    // search path does. Content read from a search path names files inside that same one.
    std::string searchRootOf(const std::string& path) const;
    std::string getWritablePath() const { return _writablePath; }
    void setWritablePath(const std::string& path) { _writablePath = path; }

    // Back to no search path, the resolution list {""} and no writable path; for tests.
    void reset();

private:
    FileUtils();
    std::vector<std::string> _searchPaths;
    std::vector<std::string> _resolutions;
    std::string _writablePath;
};

}  // namespace engine
