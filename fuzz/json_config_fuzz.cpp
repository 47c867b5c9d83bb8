// Each JSON configuration file replaced by untrusted bytes and read by the game's own readers.
// The first byte picks the file; the others come from the shipped resources.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"

namespace {

struct Target {
    const char* file;
    std::function<void(GameConfig&)> read;
};

const Target TARGETS[] = {
    {"json/gameconfig.json", [](GameConfig& c) { c.getWorldCount(); }},
    {"json/worlds.json", [](GameConfig& c) { c.parseWorldJSON(); }},
    {"json/characters/block.json", [](GameConfig& c) { c.parseBlockJSON(); }},
    {"json/characters/bullet.json", [](GameConfig& c) { c.parseBulletJSON(); }},
    {"json/characters/enemy.json", [](GameConfig& c) { c.parseEnemyJSON(); }},
    {"json/characters/player.json", [](GameConfig& c) { c.parsePlayerJSON(); }},
    {"json/characters/upgrade.json", [](GameConfig& c) { c.parseUpgradeJSON(); }},
    {"json/localization/en.json", [](GameConfig& c) { c.parseLocalizationJSON(); }},
};
constexpr size_t TARGET_COUNT = sizeof TARGETS / sizeof TARGETS[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("leapling-json-fuzz-" + std::to_string(getpid()));
        for (const Target& target : TARGETS) std::filesystem::create_directories((path / target.file).parent_path());
        engine::FileUtils::getInstance().setSearchPaths({path.string(), LEAPLING_RESOURCES});
        return path;
    }();
    const Target& target = TARGETS[data[0] % TARGET_COUNT];
    const std::filesystem::path file = folder / target.file;
    std::ofstream(file.string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    // The main file is read when the configuration is made; the others by their own readers.
    const bool main = &target == &TARGETS[0];
    if (main) GameConfig::destroyInstance();
    target.read(GameConfig::getInstance());
    std::filesystem::remove(file);
    if (main) GameConfig::destroyInstance();
    return 0;
}
