/*
 * Turns file names into paths and reads whole files under a size cap. A relative name is tried
 * under each search path combined with each resolution directory, and the first regular file wins;
 * the reading methods that take a file name go through that lookup first, while readText expects a
 * path that is already resolved. Both lists live in the shared instance, so changing them affects
 * later lookups everywhere.
 */
#include "engine/assets/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

// Directory names are joined by plain concatenation, so each one keeps a trailing slash.
std::string withTrailingSlash(const std::string& directory) {
    // Empty stays empty: a slash here would turn "relative to the working directory" into the file
    // system root.
    if (directory.empty() || directory.back() == '/') return directory;
    return directory + '/';
}

// The error_code overload keeps a missing or unreadable path from throwing; it counts as not a
// regular file. Directories are refused too.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// An entry already in the list keeps its place, even when it is added again with front set.
void addUnique(std::vector<std::string>& list, const std::string& entry, bool front) {
    if (std::find(list.begin(), list.end(), entry) != list.end()) return;
    list.insert(front ? list.begin() : list.end(), entry);
}

// Reads at most maxBytes + 1 bytes, so a file that grows (or a device that never ends) is still
// caught by the size cap.
template <typename Buffer>
std::optional<Buffer> readCapped(const std::string& path, size_t maxBytes, std::string* why) {
    auto fail = [why](const char* reason) {
        // Callers that do not need the reason pass null for why.
        if (why) *why = reason;
        return std::nullopt;
    };
    if (!isRegularFile(path)) return fail("not found");
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return fail("cannot be opened");
    Buffer contents;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        // Checked before the chunk is appended, so contents never outgrows maxBytes; a file of
        // exactly maxBytes still passes.
        if (contents.size() + got > maxBytes) return fail("is larger than the size limit");
        contents.insert(contents.end(), chunk, chunk + got);
    }
    // fread returns 0 both at the end of the file and on an error, so a failed read must be told
    // apart here or a truncated file would pass as complete.
    if (std::ferror(file.get())) return fail("cannot be read");
    return contents;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    _searchPaths.clear();
    // The single empty entry makes the lookup try root + filename directly; the inner loop of
    // fullPathForFilename needs at least one entry to try anything.
    _resolutions = {""};
    _writablePath.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const auto& path : paths) addUnique(_searchPaths, withTrailingSlash(path), false);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    addUnique(_searchPaths, withTrailingSlash(path), front);
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
    _resolutions.clear();
    for (const auto& directory : directories) addUnique(_resolutions, withTrailingSlash(directory), false);
}

void FileUtils::addSearchResolutionsOrder(const std::string& directory, bool front) {
    addUnique(_resolutions, withTrailingSlash(directory), front);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return {};
    if (filename.front() == '/') return isRegularFile(filename) ? filename : std::string();
    // With no search path configured, names are relative to the working directory.
    static const std::vector<std::string> workingDirectory{""};
    const auto& roots = _searchPaths.empty() ? workingDirectory : _searchPaths;
    // Search paths take precedence over resolutions: with roots "a/", "b/" and resolutions "hd/",
    // "", the order is a/hd/, a/, b/hd/, b/.
    for (const auto& root : roots) {
        for (const auto& resolution : _resolutions) {
            std::string candidate = root + resolution + filename;
            if (isRegularFile(candidate)) return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

std::optional<std::string> FileUtils::readText(const std::string& path, size_t maxBytes, std::string* why) {
    return readCapped<std::string>(path, maxBytes, why);
}

std::string FileUtils::getStringFromFile(const std::string& filename, size_t maxBytes) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    // A missing, oversized or unreadable file gives the same empty string as an empty file;
    // readText is the one that reports the difference.
    return readCapped<std::string>(path, maxBytes, nullptr).value_or(std::string());
}

Data FileUtils::getDataFromFile(const std::string& filename, size_t maxBytes) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    auto bytes = readCapped<std::vector<uint8_t>>(path, maxBytes, nullptr);
    return bytes ? Data(std::move(*bytes)) : Data();
}

// Keeps the slash, so a file name can be appended directly: "ui/hero.plist" gives "ui/", and
// "hero.plist" gives an empty string.
std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

// Works on the text of the path without resolving symbolic links, so "a/../b" and "b" compare
// equal but a link and its target do not.
std::filesystem::path normalised(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return (error ? std::filesystem::path(path) : absolute).lexically_normal();
}

bool holds(const std::filesystem::path& folder, const std::filesystem::path& path) {
    auto f = folder.begin();
    auto p = path.begin();
    // Comparing whole components keeps "/data/ab" out of "/data/a". A folder with a trailing slash
    // ends in an empty component, which stops the loop as a match.
    for (; f != folder.end() && !f->empty(); ++f, ++p) {
        if (p == path.end() || *f != *p) return false;
    }
    return true;
}

}  // namespace

std::string FileUtils::searchRootOf(const std::string& path) const {
    const std::filesystem::path target = normalised(path);
    // The first match in search order wins, even if a later root is nested deeper; the root is
    // returned as stored, not normalised.
    for (const std::string& root : _searchPaths) {
        if (holds(normalised(root), target)) return root;
    }
    return "";
}

}  // namespace engine
