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
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("leapling-json-fuzz-" + std::to_string(getpid()));
    const Target& target = TARGETS[data[0] % TARGET_COUNT];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories((folder / target.file).parent_path());
    std::ofstream((folder / target.file).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    engine::FileUtils::getInstance().setSearchPaths({folder.string(), LEAPLING_RESOURCES});
    GameConfig::destroyInstance();
    target.read(GameConfig::getInstance());
    GameConfig::destroyInstance();
    return 0;
}
