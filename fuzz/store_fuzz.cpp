// The settings store opened from a file of untrusted bytes (random, or a store with bytes
// changed): opened, read, written, never a crash; whatever is moved aside is kept.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/SettingsStore.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // In memory where there is such a folder: every write of the store waits for the disk.
    static const std::filesystem::path folder =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("leapling-store-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "settings.db").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::SettingsStore store(path);
        store.getIntegerForKey(" player_cash");
        store.getDataForKey("stars0");
        store.getBoolForKey("sound_fx");
        store.setValues({{" player_cash", engine::SettingsStore::Addition{3}}, {"stars0", engine::Data()}});
    }
    std::filesystem::remove_all(folder);
    return 0;
}
