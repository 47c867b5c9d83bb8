/*
 * Reads the shipped catalogue into a flat list of levels, with the indices and map name that other
 * tests need to start a level and find its input script.
 */
#include "e2e/ShippedCatalogue.h"

#include <filesystem>

#include "config/Json.h"
#include "support/TestSupport.h"

namespace testing_support {

std::string catalogueFile() { return std::string(LEAPLING_RESOURCES) + "/json/worlds.json"; }

std::vector<ShippedLevel> listedLevels() {
    const JsonDocument catalogue(catalogueFile(), readFile(catalogueFile()));
    std::vector<ShippedLevel> levels;
    int world = 0;
    catalogue.root().forEachMember([&](const std::string&, const JsonNode& worldEntry) {
        int level = 0;
        worldEntry.member("levels").forEachMember([&](const std::string&, const JsonNode& levelEntry) {
            const std::string map = levelEntry.getString("tilemap");
            // The level index starts again at 0 in each world, and stem() drops folder and
            // extension: "maps/level_1_1.tmx" gives "level_1_1".
            levels.push_back({world, level++, std::filesystem::path(map).stem().string()});
        });
        ++world;
    });
    return levels;
}

std::string winningInput(const ShippedLevel& shipped) {
    const std::filesystem::path levels =
        std::filesystem::path(LEAPLING_RESOURCES) / ".." / "content" / "levels";
    // Resolves the ".." in the text of the path, without looking at the disk.
    return (levels / (shipped.map + ".win.txt")).lexically_normal().string();
}

}  // namespace testing_support
