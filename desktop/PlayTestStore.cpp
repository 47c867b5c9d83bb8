#include "PlayTestStore.h"

#include <unistd.h>

#include <filesystem>

#include "engine/base/Log.h"

namespace leapling {

namespace fs = std::filesystem;

PlayTestStore::PlayTestStore(const LaunchOptions& launch) {
    const fs::path store = fs::path(launch.dataDir) / "settings.db";
    _path = store.string();
    if (launch.levelFile.empty()) return;
    std::string folder = (fs::temp_directory_path() / "leapling-playtest-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        // Without a copy the run would write into the player's store: it gets an empty one.
        _path = ":memory:";
        engine::log("main", "no temporary folder for the settings copy; playing with default settings");
        return;
    }
    _folder = folder;
    _path = (fs::path(folder) / "settings.db").string();
    std::error_code error;
    // The store's journal goes along, so the copy holds what the game last saved.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = store.string() + suffix;
        if (fs::exists(from, error)) fs::copy_file(from, _path + suffix, error);
    }
}

PlayTestStore::~PlayTestStore() {
    std::error_code error;
    if (!_folder.empty()) fs::remove_all(_folder, error);
}

}  // namespace leapling
