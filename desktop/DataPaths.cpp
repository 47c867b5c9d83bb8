#include "DataPaths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/DataHome.h"

namespace leapling {

namespace fs = std::filesystem;

namespace {

constexpr const char* STORE_FILE = "settings.db";

std::string besideProgram(const std::string& here, const std::string& installed) {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    const std::string base = path;
    SDL_free(path);
    for (const std::string& candidate : {base + here, base + installed})
        if (isDirectory(candidate)) return fs::weakly_canonical(candidate).string();
    return {};
}

bool present(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

std::string defaultResourcesDir() { return besideProgram("resources", "../share/leapling/resources"); }

std::string demoContentDir() { return besideProgram("demo", "../share/leapling/demo"); }

std::string defaultDataDir(std::string& error) {
    // SDL would make the whole folder tree wherever HOME points, even where no home is.
    if (const std::string problem = engine::dataHomeProblem(); !problem.empty()) {
        error = "no folder for saved progress: " + problem + " (use --data-dir)";
        return {};
    }
    // No organisation folder: the game's own folder is the whole of it.
    char* path = SDL_GetPrefPath("", "leapling");
    if (!path) {
        error = std::string("no folder for saved progress: ") + SDL_GetError() + " (use --data-dir)";
        return {};
    }
    std::string dir = path;
    SDL_free(path);
    const StoreMove move = moveOldStore((fs::path(dir) / "leapling").string(), dir);
    if (move.warning)
        engine::log("data", move.message);
    else if (!move.message.empty())
        engine::logInfo("data", move.message);
    return move.dataDir;
}

StoreMove moveOldStore(const std::string& oldDir, const std::string& newDir) {
    const fs::path from(oldDir), to(newDir);
    if (!present(from / STORE_FILE)) return {newDir, ""};
    if (present(to / STORE_FILE))
        return {newDir,
                (from / STORE_FILE).string() + ": an older store, left as it is since " +
                    (to / STORE_FILE).string() + " exists",
                true};
    std::error_code failure;
    std::vector<fs::path> moved;
    // The database goes last: until it has moved the old folder is still the store to move.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const fs::path file = from / (std::string(STORE_FILE) + suffix);
        if (!present(file)) continue;
        fs::rename(file, to / file.filename(), failure);
        if (failure) {
            // A database must not be parted from its journal: what moved goes back.
            std::error_code ignored;
            for (const fs::path& back : moved) fs::rename(to / back.filename(), back, ignored);
            return {oldDir,
                    file.string() + ": cannot be moved into " + newDir + " (" + failure.message() +
                        "); the game keeps using it there",
                    true};
        }
        moved.push_back(file);
    }
    fs::remove(from, failure);  // only when it is empty now; a leftover file keeps it
    return {newDir, "moved the saved progress from " + oldDir + " to " + newDir};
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
