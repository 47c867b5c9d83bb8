/*
 * Builds a level's layer in two stages. init makes what needs no map, the object layer, the input
 * listeners, the crash rectangle and the effect sprites among them; createLevelScene then sets
 * world, level and file and calls loadMap, which fills the object layer. Both public creators go
 * through createLevelScene, and a scene is made only when both stages succeed. The level tag set
 * there is how createScene and getRunningLevel find the layer again.
 */
#include "level/GameScene.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "objects/Player.h"
#include "util/ScreenFrame.h"
#include "util/Utility.h"

namespace {

engine::Sprite* effectSprite(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    // Without its frame the effect simply shows nothing; the level still plays.
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

}  // namespace

engine::Scene* GameScene::createScene(int world, int level, bool withLevelInfo, std::string* error) {
    engine::Scene* scene = createLevelScene(world, level, "", error);
    // The cast needs no check: createLevelScene puts a GameScene under this tag in every scene it
    // returns.
    if (scene != nullptr && withLevelInfo)
        static_cast<GameScene*>(scene->getChildByTag(levelTag))->showLevelInfo();
    return scene;
}

engine::Scene* GameScene::createSceneFromFile(const std::string& path, int world, std::string* error) {
    return createLevelScene(world, -1, path, error);
}

engine::Scene* GameScene::createLevelScene(int world, int level, const std::string& levelFile,
                                           std::string* error) {
    auto* layer = new GameScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    // From here the autorelease pool frees a layer that loadMap refuses; before this line the
    // failure path has to release it by hand.
    layer->autorelease();
    // loadMap reads world, level and levelFile, so they must be set first: a non-empty levelFile
    // selects the editor's file, otherwise world and level pick the catalogue entry.
    layer->world = world;
    layer->level = level;
    layer->levelFile = levelFile;
    layer->setTag(levelTag);
    if (!layer->loadMap()) {
        if (error != nullptr) *error = layer->loadError;
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->setName("level");
    scene->addChild(layer);
    return scene;
}

GameScene* GameScene::getRunningLevel() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return nullptr;
    // The type is tested because another scene may use the same tag; a scene without such a child
    // also gives null.
    return dynamic_cast<GameScene*>(scene->getChildByTag(levelTag));
}

// Always gives false, so a loading step can return its result directly; createLevelScene copies
// loadError to its caller.
bool GameScene::refuse(const std::string& reason) {
    loadError = reason;
    engine::log("level", reason);
    return false;
}

bool GameScene::init() {
    if (!engine::Layer::init()) return false;
    gameLayer = engine::Node::create();
    addChild(gameLayer);
    builtFor = engine::Director::getInstance().getVisibleSize();
    initInput();
    initCrashRectangle();
    initTutorialLabel();
    initEffectSprites();
    return true;
}

void GameScene::initInput() {
    const Constants& names = Constants::getInstance();
    GameConfig& config = GameConfig::getInstance();
    // Indexed by bandForFraction, so the order must stay touch1 to touch4: a touch at half the
    // width gives index 2 and takes touchControl3's action.
    bandActions = {config.getControlConfig(names.touchControl1).action,
                   config.getControlConfig(names.touchControl2).action,
                   config.getControlConfig(names.touchControl3).action,
                   config.getControlConfig(names.touchControl4).action};
    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& list) {
        if (paused) return;
        for (const engine::Touch* touch : list) handleTouch(touch, false);
    };
    touches->onTouchesMoved = [this](const std::vector<engine::Touch*>& list) {
        if (paused) return;
        for (const engine::Touch* touch : list) handleTouch(touch, true);
    };
    touches->onTouchesEnded = [this](const std::vector<engine::Touch*>& list) { handleTouchesEnded(list); };
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
    dispatcher.addEventListenerWithSceneGraphPriority(touches, this);
    // Keys and tilt reach the level wherever the platform delivers them (the desktop has keys,
    // phones a sensor).
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
    dispatcher.addEventListenerWithSceneGraphPriority(
        engine::EventListenerAcceleration::create(
            [this](const engine::Acceleration& a) { onAcceleration(a); }),
        this);
}

void GameScene::initPauseButton(float scale) {
    engine::MenuItemSprite* button =
        Utility::addSpriteButton(Constants::getInstance().pauseButtonSprite, engine::Vec2::ZERO,
                                 [this](engine::Ref* sender) { menuPauseCallback(sender); });
    // Without a button pauseCorner keeps its value, which is null on the first build and after
    // fitToScreen has cleared it.
    if (button == nullptr) return;
    // In the top-right corner inside the safe margin, shrunk with the HUD's row beside it.
    const ScreenFrame frame = ScreenFrame::current();
    const engine::Size size = button->getContentSize();
    // The position is the button's centre, so half its size is taken off: a 40 by 40 button in a
    // 480 by 320 area goes to (460, 300).
    button->setPosition(frame.visible.width - size.width / 2, frame.visible.height - size.height / 2);
    engine::Node* corner = frame.cornerGroup(engine::Vec2(1, 1), scale);
    engine::Menu* menu = engine::Menu::createWithArray({button});
    menu->setPosition(engine::Vec2::ZERO);
    corner->addChild(menu);
    // One above the HUD's 10, so the button is drawn over it.
    addChild(corner, 11);
    pauseCorner = corner;
}

void GameScene::initCrashRectangle() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    crashRectangle = engine::DrawNode::create();
    crashRectangle->drawSolidRect(
        engine::Vec2::ZERO, engine::Vec2(vs.width, vs.height),
        Utility::colorConverterFloat(GameConfig::getInstance().getPlayerCrashRectangleColor()));
    crashRectangle->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    crashRectangle->setVisible(false);
    // Over the game layer, which has the default order 0, and under the HUD at 10.
    addChild(crashRectangle, 3);
}

void GameScene::initEffectSprites() {
    puffSprite = effectSprite(Constants::getInstance().cloudSprite);
    hitFlash = effectSprite(Constants::getInstance().hitSprite);
    puffSprite->setVisible(false);
    hitFlash->setVisible(false);
    // Children of the game layer, so they move with the camera; 10 puts them over the player at 3,
    // the objects at 2 and the tile map at 1.
    gameLayer->addChild(puffSprite, 10);
    gameLayer->addChild(hitFlash, 10);
}

engine::Vec2 GameScene::getPlayerPosition() const {
    return player != nullptr ? player->getPosition() : engine::Vec2::ZERO;
}

ObjectSnapshot GameScene::getGameObjectVector() const {
    return ObjectSnapshot(snapshots, gameLayer->getChildren());
}
