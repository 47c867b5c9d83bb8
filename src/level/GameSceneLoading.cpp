// Loading a level: its world's sheets, its map, and a clone of a prototype for every object the
// map places. A level that cannot be played is refused with the map file in the reason.
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/TileMap.h"
#include "level/BackgroundNode.h"
#include "level/BootLoading.h"
#include "level/ColorPlugin.h"
#include "level/GameScene.h"
#include "level/ObjectProperties.h"
#include "level/PitShade.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/Upgrade.h"
#include "progress/Gamedata.h"
#include "util/Utility.h"

bool GameScene::loadMap() {
    // The map first: it refuses a world or level outside the catalogue before anything asks the
    // catalogue for that world (a look-up that would add an empty world).
    if (!initTiledMap()) return false;
    useWorldSheets(GameConfig::getInstance().getSpriteSheets(world));
    background = BackgroundNode::createWithWorldAndLevelId(world, level);
    if (background != nullptr) {
        background->followCamera(gameLayer);
        addChild(background, -5);
    }
    ColorPlugin::initLayerBackground(tileMap, world, gameLayer);
    ColorPlugin::initLayerColors(tileMap, world, gameLayer, true);
    if (!initTmxObjects()) return false;
    if (engine::DrawNode* pits = createPitShade(*tileMap)) tileMap->addChild(pits, -1);
    gameLayer->addChild(tileMap, 1);
    followPlayer();
    prepareHints();
    prepareFigures();
    prepareEffects();
    // Held until the level information (or the launcher) hands over with resume value 3.
    paused = true;
    return true;
}

namespace {

// The world whose sheets hold the map's world tiles ("tiles_world2" is the "world2.plist"
// world's, as the generator names them); the first world when none does.
int worldOfTiles(const engine::TileMap& map) {
    GameConfig& config = GameConfig::getInstance();
    for (const std::string& tileset : map.getTilesetNames()) {
        if (tileset.rfind("tiles_", 0) != 0) continue;
        const std::string sheet = tileset.substr(6) + ".plist";
        for (int world = 0; world < config.getWorldCount(); ++world) {
            const std::vector<std::string> sheets = config.getSpriteSheets(world);
            if (std::find(sheets.begin(), sheets.end(), sheet) != sheets.end()) return world;
        }
    }
    return 0;
}

}  // namespace

bool GameScene::initFileMap() {
    // Drawn at the small folder's 32-pixel tiles, it is enlarged to this folder's, as the
    // generator enlarges the shipped levels.
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    const int tilePixels = static_cast<int>(std::lround(static_cast<float>(Constants::getOffset()) * scale));
    std::string mapError;
    mapFile = levelFile;
    tileMap = engine::TileMap::createWithTilePixels(levelFile, tilePixels, &mapError);
    if (tileMap == nullptr) return refuse(mapError);
    GameConfig& config = GameConfig::getInstance();
    if (world < 0) {
        world = engine::valueAsInt(tileMap->getProperties(), "world", worldOfTiles(*tileMap));
        if (world < 0 || world >= config.getWorldCount()) {
            return refuse(levelFile + ": map property \"world\" " + std::to_string(world) +
                          " names no world (there are " + std::to_string(config.getWorldCount()) +
                          ", from 0)");
        }
    } else if (world >= config.getWorldCount()) {
        return refuse("--world " + std::to_string(world) + ": there are " +
                      std::to_string(config.getWorldCount()) + " worlds, from 0");
    }
    return true;
}

bool GameScene::initTiledMap() {
    if (!levelFile.empty()) {
        if (!initFileMap()) return false;
    } else if (!initCatalogueMap()) {
        return false;
    }
    const Constants& names = Constants::getInstance();
    if (tileMap->getLayer(names.tileLayerName) == nullptr) {
        return refuse(mapFile + ": no tile layer \"" + names.tileLayerName + "\"");
    }
    tileMap->setScale(engine::Director::getInstance().getContentScaleFactor());
    tileMap->setLocalZOrder(1);
    return true;
}

bool GameScene::initCatalogueMap() {
    GameConfig& config = GameConfig::getInstance();
    if (world < 0 || world >= config.getWorldCount()) {
        return refuse("json/worlds.json: world " + std::to_string(world) + " does not exist");
    }
    const std::vector<LevelConfig> levels = config.getWorldConfig(world).levels;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) {
        return refuse("json/worlds.json: world " + std::to_string(world) + " has no level " +
                      std::to_string(level) + " (it has " + std::to_string(levels.size()) + ")");
    }
    mapFile = "img/" + Constants::getInstance().getTileSizeIdentifier() + "/" +
              levels[static_cast<size_t>(level)].tilemap;
    std::string mapError;
    tileMap = engine::TileMap::create(mapFile, &mapError);
    if (tileMap == nullptr) return refuse(mapFile + ": the map does not load (" + mapError + ")");
    return true;
}

bool GameScene::initTmxObjects() {
    const engine::TileMapObjectGroup* group =
        tileMap->getObjectGroup(Constants::getInstance().gameObjectsName);
    if (group == nullptr) return refuse(mapFile + ": no object group \"gameObjects\"");
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    int players = 0;
    int index = 0;
    for (const engine::ValueMap& object : std::vector<engine::ValueMap>(group->getObjects())) {
        ++index;
        // The map reader gives every object its place; a nameless one cannot be placed.
        const std::string name = objectCharacter(object);
        if (name.empty()) {
            engine::log("level",
                        mapFile + ": gameObjects object " + std::to_string(index) + " has no name; skipped");
            continue;
        }
        // Whole points, as the map format promises; fractions are truncated.
        const engine::Vec2 point(
            static_cast<float>(static_cast<int>(engine::valueAsFloat(object, "x"))) * scale,
            static_cast<float>(static_cast<int>(engine::valueAsFloat(object, "y"))) * scale);
        if (Prototypes::getInstance().isPlayerType(name)) {
            if (++players > 1) return refuse(mapFile + ": more than one \"player\" object");
            if (!placePlayer(point)) return false;
        } else {
            placeObject(name, point, object);
        }
    }
    if (player == nullptr) return refuse(mapFile + ": no \"player\" object in \"gameObjects\"");
    return initHUD();
}

bool GameScene::placePlayer(const engine::Vec2& point) {
    Prototypes& prototypes = Prototypes::getInstance();
    if (prototypes.getPlayerCount() == 0) return refuse(mapFile + ": no player figure could be built");
    int figure = Gamedata::getInstance().getPlayerId();
    if (figure < 0 || figure >= prototypes.getPlayerCount()) {
        engine::log("level", "saved figure " + std::to_string(figure) +
                                 " is not in json/characters/player.json; "
                                 "playing figure 0");
        figure = 0;
    }
    player = prototypes.getPlayerObject(figure)->clone(this);
    if (player == nullptr)
        return refuse(mapFile + ": figure " + std::to_string(figure) + " could not be built");
    addBullets(player);
    player->setPosition(point +
                        engine::Vec2(player->getContentSize().width, player->getContentSize().height) / 2);
    gameLayer->addChild(player, 3);
    return true;
}

void GameScene::placeObject(const std::string& name, const engine::Vec2& point,
                            const engine::ValueMap& object) {
    Prototypes& prototypes = Prototypes::getInstance();
    // The map's own settings for this object. What does not fit is --check's to report for the
    // shipped levels; a designer playing a map file sees it in the log at once.
    const PlacementReading reading = readPlacement(object, name);
    const Placement& placement = reading.placement;
    if (!levelFile.empty()) {
        const std::string where =
            mapFile + ": gameObjects/object id " + engine::valueAsString(object, "id") + ": ";
        if (!prototypes.isEnemyType(name) && !prototypes.isBlockType(name) && !prototypes.isUpgradeType(name))
            engine::log("level", where + "\"" + name + "\" is no character; it is left out");
        for (const std::string& problem : reading.problems) engine::log("level", where + problem);
    }
    if (prototypes.isEnemyType(name)) {
        if (Enemy* enemy = prototypes.getEnemyObject(name)->clone(this)) {
            enemy->place(placement);
            enemiesTotal += 1;
            addGameObject(enemy, point);
        }
    } else if (prototypes.isBlockType(name)) {
        if (Block* block = prototypes.getBlockObject(name)->clone(this)) {
            block->place(placement);
            addGameObject(block, point);
        }
    } else if (prototypes.isUpgradeType(name)) {
        if (Upgrade* upgrade = prototypes.getUpgradeObject(name)->clone(this)) {
            coinsTotal += upgrade->getActions().money;
            if (placement.secret) secrets.push_back(upgrade);
            addGameObject(upgrade, point);
        }
    }
}

void GameScene::addGameObject(GameObject* object, const engine::Vec2& point) {
    object->setLocalZOrder(2);
    addBullets(object);
    object->setPosition(point +
                        engine::Vec2(object->getContentSize().width, object->getContentSize().height) / 2);
    gameLayer->addChild(object, 2);
}

void GameScene::prepareFigures() {
    Prototypes& prototypes = Prototypes::getInstance();
    const int count = prototypes.getPlayerCount();
    readyFigures.assign(static_cast<size_t>(count), {});
    for (const engine::RefPtr<GameObject>& object : getGameObjectVector()) {
        const auto* upgrade = dynamic_cast<const Upgrade*>(object.get());
        if (upgrade == nullptr) continue;
        const int figure = upgrade->getActions().playerId;
        if (figure < 1 || figure >= count) continue;
        // A pickup changes the figure once; a hit may then take it back to the first figure once.
        for (const int wanted : {figure, 0}) {
            Player* clone = prototypes.getPlayerObject(wanted)->clone(this);
            if (clone == nullptr) continue;
            readyFigures[static_cast<size_t>(wanted)].emplace_back(clone);
            // Nothing else holds a figure's bullets until they join the game layer with it.
            for (Bullet* bullet : clone->getAmmoVector()) readyBullets.emplace_back(bullet);
        }
    }
}

void GameScene::prepareEffects() {
    // Enough for the explosions a level shows at once; more are made when needed.
    constexpr int CLOUDS_OF_EACH_IMAGE = 3;
    for (size_t image = 0; image < crashClouds.size(); ++image)
        for (int i = 0; i < CLOUDS_OF_EACH_IMAGE; ++i)
            if (engine::Sprite* cloud = Utility::createCrashCloud(static_cast<int>(image) + 1))
                crashClouds[image].emplace_back(cloud);
    engine::ActionManager::getInstance().reserveTargets(64);
    recovering.reserve(16);
    // A shot's or a blast's loop over the objects runs inside the frame's own loop.
    const size_t nodes = gameLayer->getChildren().size();
    snapshots.reserve(3, nodes + nodes / 2);
}

engine::RefPtr<Player> GameScene::takeFigure(int figure) {
    const auto index = static_cast<size_t>(figure);
    // Made now only when the level changes figure more often than its pickups allow for.
    if (index >= readyFigures.size() || readyFigures[index].empty())
        return engine::RefPtr<Player>(Prototypes::getInstance().getPlayerObject(figure)->clone(this));
    std::vector<engine::RefPtr<Player>>& ready = readyFigures[index];
    engine::RefPtr<Player> taken = std::move(ready.back());
    ready.pop_back();
    return taken;
}

void GameScene::addBullets(const GameObject* object) {
    for (Bullet* bullet : object->getAmmoVector()) gameLayer->addChild(bullet);
}

void GameScene::followPlayer() {
    engine::Action* follow = engine::Follow::create(player, tileMap->getBoundingBox());
    follow->setTag(followTag);
    gameLayer->runAction(follow);
}
