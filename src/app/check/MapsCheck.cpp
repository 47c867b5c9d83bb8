// Every level map in every resolution folder: it loads, has the two tile layers and the object
// group, exactly one player, objects the game can place, and interaction objects that sit on a
// cell of the solid layer.
#include <cmath>

#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/scene/TileMap.h"
#include "level/ObjectProperties.h"
#include "objects/Prototypes.h"

namespace {

// Relies on the prototypes that checkCharacters has built; before that there would be no names to
// find.
bool knownName(const std::string& name) {
    Prototypes& prototypes = Prototypes::getInstance();
    return prototypes.isPlayerType(name) || prototypes.isEnemyType(name) || prototypes.isBlockType(name) ||
           prototypes.isUpgradeType(name);
}

// Counts from 1 for the reader, so index 0 of gameObjects becomes "gameObjects/object 1".
std::string objectPlace(const std::string& group, size_t index) {
    return group + "/object " + std::to_string(index + 1);
}

// The id the editor shows for the object.
std::string objectWithId(const std::string& group, const engine::ValueMap& object) {
    return group + "/object id " + engine::valueAsString(object, "id");
}

// Returns how many of the objects are marked secret.
int checkGameObjects(CheckContext& context, const std::string& file,
                     const engine::TileMapObjectGroup& group) {
    int players = 0, secrets = 0;
    const std::vector<engine::ValueMap>& objects = group.getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string name = objectCharacter(objects[i]);
        // Nothing more can be checked without a place and a name. A player object that lacks "x"
        // is skipped before it is counted, so such a map can also get the error about the number
        // of players.
        if (objects[i].count("x") == 0 || objects[i].count("y") == 0 || name.empty()) {
            context.report.error(file, objectPlace("gameObjects", i),
                                 "object lacks \"x\", \"y\" or \"name\"");
            continue;
        }
        // Any name that is a player type counts, whichever figure it is.
        if (Prototypes::getInstance().isPlayerType(name)) ++players;
        if (!knownName(name)) {
            context.report.warning(file, objectPlace("gameObjects", i),
                                   "\"" + name + "\" is no character of json/characters/; it is ignored");
            continue;
        }
        // The reading holds both the placement and what was odd about it. Its problems are only
        // warnings, so an object with some can still count as a secret below.
        const PlacementReading reading = readPlacement(objects[i], name);
        for (const std::string& problem : reading.problems)
            context.report.warning(file, objectWithId("gameObjects", objects[i]), problem);
        if (reading.placement.secret) ++secrets;
    }
    // Zero players is as much an error as two; an empty group ends up here with 0.
    if (players != 1) {
        context.report.error(file, "gameObjects",
                             std::to_string(players) + " \"player\" objects; exactly one is needed");
    }
    return secrets;
}

// Hints and interactions read nothing but their place and name.
void checkUnreadProperties(CheckContext& context, const std::string& file, const engine::TileMap& map,
                           const std::string& groupName, const std::vector<std::string>& read = {}) {
    const engine::TileMapObjectGroup* group = map.getObjectGroup(groupName);
    // Unlike the game objects, whose absence checkMap reports, these groups are optional.
    if (group == nullptr) return;
    for (const engine::ValueMap& object : group->getObjects())
        for (const std::string& problem : unreadProperties(object, read))
            context.report.warning(file, objectWithId(groupName, object), problem);
}

// The player matches an interaction object against the exact origin of a solid cell.
bool sitsOnSolidCell(const engine::TileMap& map, const engine::TileMapLayer& layer, float x, float y) {
    // With tiles of 64 by 64 in a map 10 cells high, an object at x 128, y 64 is in column 2 and
    // row 1 from the bottom, which is layer row 10 - 1 - 1 = 8. At y 100 the row would be 1.5625,
    // so the object is refused.
    const engine::Size tile = map.getTileSize();
    const float column = x / tile.width;
    const float rowFromBottom = y / tile.height;
    if (column != std::floor(column) || rowFromBottom != std::floor(rowFromBottom)) return false;
    // Object heights are measured upwards from the bottom of the map, but layer rows are numbered
    // downwards from the top, so the row is flipped.
    const engine::Vec2 cell(column, map.getMapSize().height - 1 - rowFromBottom);
    // A GID of 0 marks an empty cell.
    return layer.getTileGIDAt(cell) != 0;
}

void checkInteractions(CheckContext& context, const std::string& file, const engine::TileMap& map,
                       const engine::TileMapLayer& layer) {
    const engine::TileMapObjectGroup* group =
        map.getObjectGroup(Constants::getInstance().interactionObjectsName);
    // A map without interactions is valid.
    if (group == nullptr) return;
    const std::vector<engine::ValueMap>& objects = group->getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        // A missing coordinate reads as -1, which is no whole multiple of a tile larger than 1, so
        // the object is reported as misplaced.
        const float x = engine::valueAsFloat(objects[i], "x", -1);
        const float y = engine::valueAsFloat(objects[i], "y", -1);
        if (!sitsOnSolidCell(map, layer, x, y)) {
            context.report.error(file, objectPlace("interactionObjects", i),
                                 "not on the corner of a \"tileLayer\" cell with a tile; it does nothing");
        }
    }
}

// Returns the map's secrets, -1 when it does not load.
int checkMap(CheckContext& context, const std::string& file) {
    // Tested before loading so that a missing file and a broken one get different messages.
    if (!context.fileExists(file)) {
        context.report.error(file, "", "level map not found");
        return -1;
    }
    std::string mapError;
    // The RefPtr holds the map until the function returns; the layer and group pointers taken from
    // it below must not be kept longer.
    engine::RefPtr<engine::TileMap> map(engine::TileMap::create(file, &mapError));
    if (!map) {
        context.report.error(file, "", "the map does not load: " + mapError);
        return -1;
    }
    const Constants& names = Constants::getInstance();
    const engine::TileMapLayer* solid = map->getLayer(names.tileLayerName);
    // A missing layer or group does not end the check, so one run can list all that a map lacks.
    if (solid == nullptr) context.report.error(file, "", "no tile layer \"" + names.tileLayerName + "\"");
    if (map->getLayer(names.hazardLayerName) == nullptr) {
        context.report.error(file, "", "no tile layer \"" + names.hazardLayerName + "\"");
    }
    const engine::TileMapObjectGroup* objects = map->getObjectGroup(names.gameObjectsName);
    // Stays 0 when the object group is missing. That differs from -1: the map did load, so
    // checkMaps still writes its line about secrets.
    int secrets = 0;
    if (objects == nullptr) {
        context.report.error(file, "", "no object group \"" + names.gameObjectsName + "\"");
    } else {
        secrets = checkGameObjects(context, file, *objects);
    }
    // Interactions are matched against the solid layer, so without it there is nothing to compare
    // them with.
    if (solid != nullptr) checkInteractions(context, file, *map, *solid);
    // Hints may also carry "key"; interaction objects get no such exception.
    checkUnreadProperties(context, file, *map, names.infoObjectsName, {"key"});
    checkUnreadProperties(context, file, *map, names.interactionObjectsName);
    return secrets;
}

}  // namespace

// Checks each level once per resolution folder, since every folder has its own copy of the maps:
// two folders and ten levels with maps make twenty checks.
void checkMaps(CheckContext& context) {
    GameConfig& config = GameConfig::getInstance();
    bool firstFolder = true;
    for (const SpriteResolutionConfig& folder : config.getSpriteResolutions()) {
        // Worlds are numbered by their position in the overview, from 1, not by their index there.
        // The count restarts for each folder.
        int worldNumber = 0;
        for (const auto& [index, world] : config.getWorldOverview()) {
            ++worldNumber;
            int levelNumber = 0;
            for (const LevelConfig& level : world.levels) {
                // Counted before the skip below, so a level without a map keeps its number: if the
                // second level has none, the third is still 1-3.
                ++levelNumber;
                if (level.tilemap.empty()) continue;
                const int secrets = checkMap(context, "img/" + folder.name + "/" + level.tilemap);
                // Every folder holds the same level; its secrets are told once.
                if (firstFolder && secrets >= 0)
                    context.report.note("level " + std::to_string(worldNumber) + "-" +
                                        std::to_string(levelNumber) + " \"" + level.name + "\": " +
                                        std::to_string(secrets) + (secrets == 1 ? " secret" : " secrets"));
            }
        }
        // Cleared after the first folder even if some of its maps failed to load; such a level
        // gets no line about secrets, whatever the later folders hold.
        firstFolder = false;
    }
}
