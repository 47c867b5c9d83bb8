// The decorative map of the menu with the saved player character standing idle in it.
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/base/ValueMap.h"
#include "engine/platform/Director.h"
#include "engine/scene/TileMap.h"
#include "level/ColorPlugin.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "progress/Gamedata.h"
#include "scenes/MainScene.h"

namespace {

// The saved figure, or figure 0 when the saved id names no character (a store written by a
// version with more figures).
Player* savedFigure() {
    Prototypes& prototypes = Prototypes::getInstance();
    // Figure 0 is the fallback below, so an empty catalogue has to be ruled out first.
    if (prototypes.getPlayerCount() == 0) return nullptr;
    const int id = Gamedata::getInstance().getPlayerId();
    // With 5 figures, a saved id of 4 is used as it is, while 5 or -1 gives figure 0.
    return prototypes.getPlayerObject(id >= 0 && id < prototypes.getPlayerCount() ? id : 0);
}

// The object's x and y are whole map units and take the map's scale, but the player's own size
// does not. An object at x 64 with scale 0.5 and a figure 40 wide puts the player at 64 * 0.5 + 20
// = 52.
void addIdlePlayer(engine::Node* container, const engine::ValueMap& object, float scale) {
    Player* prototype = savedFigure();
    if (prototype == nullptr) return;
    Player* player = prototype->clone(nullptr);
    if (player == nullptr) return;
    const engine::Size size = player->getContentSize();
    player->setPosition(static_cast<float>(engine::valueAsInt(object, "x")) * scale + size.width / 2,
                        static_cast<float>(engine::valueAsInt(object, "y")) * scale + size.height / 2);
    player->startIdleAnimation();
    container->addChild(player, 3);
}

}  // namespace

engine::Node* MainScene::createTiledBackground(const std::string& path) {
    engine::Node* container = engine::Node::create();
    container->setLocalZOrder(2);
    std::string mapError;
    engine::TileMap* map = engine::TileMap::create(path, &mapError);
    // A map that fails to load costs the decoration only: the caller still gets a node to add,
    // just an empty one.
    if (map == nullptr) {
        engine::log("menu", path + ": the menu map does not load (" + mapError + ")");
        return container;
    }
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    map->setScale(scale);
    container->addChild(map, 1);
    ColorPlugin::initLayerBackground(map, 0, this);
    ColorPlugin::initLayerColors(map, 0, this, false);
    const engine::TileMapObjectGroup* group = map->getObjectGroup(Constants::getInstance().gameObjectsName);
    // Without the object group the map is shown with no figure in it.
    if (group == nullptr) return container;
    for (const engine::ValueMap& object : group->getObjects()) {
        // Each object named as a player type gets its own clone, so a map with two of them shows
        // the saved figure twice.
        if (Prototypes::getInstance().isPlayerType(engine::valueAsString(object, "name"))) {
            addIdlePlayer(container, object, scale);
        }
    }
    return container;
}
