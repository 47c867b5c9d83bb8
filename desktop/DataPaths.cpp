#include "DataPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace leapling {

namespace fs = std::filesystem;

std::string defaultResourcesDir() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    for (const std::string& candidate : {base + "resources", base + "../share/leapling/resources"})
        if (!base.empty() && isDirectory(candidate)) return fs::path(candidate).lexically_normal().string();
    return LEAPLING_SOURCE_RESOURCES;
}

std::string demoContentDir() {
    return (fs::path(LEAPLING_SOURCE_RESOURCES) / ".." / "desktop" / "demo").lexically_normal().string();
}

std::string defaultDataDir(std::string& error) {
    // SDL would put the folder at the file system's root for an empty or relative value.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && (!*xdg || xdg[0] != '/')) unsetenv("XDG_DATA_HOME");
    char* path = SDL_GetPrefPath("leapling", "leapling");
    if (!path) {
        error = std::string("no folder for saved progress: ") + SDL_GetError() + " (use --data-dir)";
        return {};
    }
    std::string dir = path;
    SDL_free(path);
    return dir;
}

bool prepareDirectory(const std::string& dir, std::string& error) {
    std::error_code failure;
    fs::create_directories(dir, failure);
    if (isDirectory(dir)) return true;
    error = dir + ": not a folder that can be used" + (failure ? " (" + failure.message() + ")" : "");
    return false;
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool parentDirectoryExists(const std::string& file) {
    const fs::path parent = fs::path(file).parent_path();
    return parent.empty() || isDirectory(parent.string());
}

}  // namespace leapling
