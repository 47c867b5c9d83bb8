// The world catalogue of json/worlds.json: numbered by file position, insert-on-miss look-ups.
#include <gtest/gtest.h>

#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "support/TestSupport.h"

namespace {

// Reads a world catalogue from a fixture and checks numbering, inherited weather and look-ups. The
// helper sets the search path before it asks for the config, then parses the worlds explicitly and
// returns the shared object, not a copy. Look-ups of a missing world add an entry to that object,
// so a count read afterwards differs from one read before.
GameConfig& catalogue(const std::string& fixture) {
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture(fixture)});
    GameConfig& config = GameConfig::getInstance();
    config.parseWorldJSON();
    return config;
}

}  // namespace

TEST(WorldCatalogue, WorldsAndLevelsAreNumberedByFilePosition) {
    GameConfig& config = catalogue("config/worlds");
    ASSERT_EQ(config.getWorldCount(), 3);
    // A copy of the map, so the [] look-ups below work on this test's own data and not on the
    // shared catalogue.
    std::map<int, WorldConfig> worlds = config.getWorldOverview();
    // Names never decide the order, and two worlds of the same name are two worlds.
    EXPECT_EQ(worlds[0].name, "Zebra");
    EXPECT_EQ(worlds[1].name, "Apple");
    EXPECT_EQ(worlds[2].name, "Zebra");
    EXPECT_EQ(worlds[2].index, 2);
    EXPECT_EQ(worlds[2].level_select_icon, "zebra2.png");

    WorldConfig first = config.getWorldConfig(0);
    ASSERT_EQ(first.levels.size(), 2u);
    EXPECT_EQ(first.levels[0].name, "Beta");
    EXPECT_EQ(first.levels[0].index, 0);
    EXPECT_EQ(first.levels[0].tilemap, "b.tmx");
    EXPECT_EQ(first.levels[0].particle, "snow");
    EXPECT_EQ(first.levels[1].name, "Alpha");
    EXPECT_EQ(first.levels[1].index, 1);
    EXPECT_EQ(first.levels[1].level_select_icon, "a.png");
    EXPECT_EQ(first.levels[1].particle, "");
    EXPECT_TRUE(first.tilemap.empty());
}

TEST(WorldCatalogue, AWorldsWeatherFallsOnItsLevelsThatNameNone) {
    GameConfig& config = catalogue("config/worlds");
    const WorldConfig third = config.getWorldConfig(2);
    EXPECT_EQ(third.particle, "embers");
    std::vector<std::string> weather;
    for (const LevelConfig& level : third.levels) weather.push_back(level.particle);
    // The first level names no weather and takes the world's "embers", while the second keeps its
    // own "wind". The word "none" counts as a name: it is kept as text, so the world's weather
    // does not replace it.
    EXPECT_EQ(weather, (std::vector<std::string>{"embers", "wind", "none"}));
    // Without a world's weather a level keeps its own or none.
    EXPECT_EQ(config.getWorldConfig(0).levels[1].particle, "");
}

TEST(WorldCatalogue, WorldRecordsAndAccessors) {
    GameConfig& config = catalogue("config/worlds");
    EXPECT_EQ(config.getSpriteSheets(0), std::vector<std::string>{"z.plist"});
    EXPECT_EQ(config.getBackgroundSprites(0), (std::vector<std::string>{"z1.png", "z2.png"}));
    // 1.0 and 0.5 have exact float values, so comparing with equality is sound here.
    EXPECT_EQ(config.getWorldConfig(0).background.parallax_ratio, (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(config.getMusicForWorld(0), "audio/zebra");
    EXPECT_EQ(config.getWorldColors(0, 1), "00FF00FF");
    // A colour number past the end or below zero gives an empty optional, so callers have to check
    // before using the result.
    EXPECT_EQ(config.getWorldColors(0, 2), std::nullopt);
    EXPECT_EQ(config.getWorldColors(0, -1), std::nullopt);
    // A world without levels keeps its icon and music.
    EXPECT_EQ(config.getLevelCountForWorld(1), 0);
    EXPECT_EQ(config.getWorldConfig(1).level_select_icon, "apple.png");
    EXPECT_EQ(config.getMusicForWorld(1), "audio/apple");
    EXPECT_EQ(config.getMusicForWorld(2), "");
}

TEST(WorldCatalogue, LookingUpAMissingWorldAddsAnEmptyOne) {
    GameConfig& config = catalogue("config/worlds");
    WorldConfig missing = config.getWorldConfig(5);
    // The added world is a default one: its index is 0 and not the 5 that was asked for.
    EXPECT_EQ(missing.index, 0);
    EXPECT_TRUE(missing.name.empty());
    EXPECT_TRUE(missing.levels.empty());
    // Three worlds from the file plus the one added under 5. The count is the number of entries,
    // so gaps in the numbering do not matter.
    EXPECT_EQ(config.getWorldCount(), 4);
    // Asking for the number of levels also adds the missing world, which brings the count to five.
    EXPECT_EQ(config.getLevelCountForWorld(9), 0);
    EXPECT_EQ(config.getWorldCount(), 5);
}

TEST(WorldCatalogue, MissingFileGivesNoWorlds) {
    GameConfig& config = catalogue("config/missing");
    // A missing file gives an empty catalogue, not an exception.
    EXPECT_EQ(config.getWorldCount(), 0);
}
