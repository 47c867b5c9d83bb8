/*
 * Finds out whether the user's data folder can be written, and returns the reason if not or an
 * empty string if so. XDG_DATA_HOME decides when it holds an absolute path, otherwise HOME does.
 * Platforms other than desktop Linux report no problem.
 */
#include "engine/platform/DataHome.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool writableFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error) && access(path.c_str(), W_OK) == 0;
}

// The first folder of path that exists must be writable: the rest is made inside it.
bool canBeMade(std::filesystem::path path) {
    std::error_code error;
    while (!path.empty() && !std::filesystem::exists(path, error)) {
        // The root is its own parent, so without this test the loop would not end.
        if (path == path.parent_path()) return false;
        path = path.parent_path();
    }
    return writableFolder(path);
}

}  // namespace

std::string dataHomeProblem() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is removed for the whole process, so later readers fall back to
    // HOME too. It is read again because the old pointer may no longer be valid.
    if (xdg && xdg[0] != '/') unsetenv("XDG_DATA_HOME");
    xdg = std::getenv("XDG_DATA_HOME");
    if (xdg) {
        if (canBeMade(xdg)) return "";
        return std::string("XDG_DATA_HOME (") + xdg + ") is not a folder that can be written";
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "HOME is not set";
    if (!writableFolder(home)) return std::string("HOME (") + home + ") is not a writable folder";
#endif
    return "";
}

}  // namespace engine
