// Reading json/worlds.json into GameConfig's world catalogue.
#include "config/GameConfig.h"
#include "config/Json.h"

namespace {

LevelConfig parseLevel(int index, const std::string& name, const JsonNode& entry) {
    LevelConfig level;
    level.index = index;
    level.name = name;
    // A broken level keeps its place: the saved progress counts levels by position.
    if (!entry.expectObject()) return level;
    level.tilemap = entry.requireString("tilemap").value_or("");
    level.level_select_icon = entry.requireString("level_select_icon").value_or("");
    level.particle = entry.getString("particle");
    return level;
}

Background parseBackground(const JsonNode& sprites) {
    Background background;
    if (!sprites.expectObject()) return background;
    sprites.member("sprite_sheets").appendStrings(background.sprite_sheets);
    sprites.member("parallax_sprites").appendStrings(background.parallax_sprites);
    sprites.member("colors").appendStrings(background.colors);
    sprites.member("parallax_ratio").forEachElement([&](const JsonNode& ratio) {
        if (auto value = ratio.asNumber()) background.parallax_ratio.push_back(static_cast<float>(*value));
    });
    return background;
}

WorldConfig parseWorld(int index, const std::string& name, const JsonNode& entry) {
    WorldConfig world;
    world.index = index;
    world.name = name;
    if (!entry.expectObject()) return world;
    world.level_select_icon = entry.requireString("level_select_icon").value_or("");
    world.audio = entry.getString("audio");
    world.background = parseBackground(entry.member("sprites"));
    world.particle = entry.getString("particle");
    int levelIndex = 0;
    entry.member("levels").forEachMember([&](const std::string& levelName, const JsonNode& level) {
        world.levels.push_back(parseLevel(levelIndex++, levelName, level));
        // A level without weather of its own has its world's.
        if (world.levels.back().particle.empty()) world.levels.back().particle = world.particle;
    });
    return world;
}

}  // namespace

void GameConfig::parseWorldJSON() {
    JsonDocument document = parseJSON("json/worlds.json");
    int index = 0;
    // The file's names never decide the order: two worlds with the same name are two worlds.
    document.root().forEachMember([&](const std::string& name, const JsonNode& entry) {
        _worlds[index] = parseWorld(index, name, entry);
        ++index;
    });
}
