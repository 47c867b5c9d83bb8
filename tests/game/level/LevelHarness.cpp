/*
 * Puts the engine's shared objects into a known state for each test, loads the fixture content and
 * offers the steps a level test needs. SetUp resets the director and sets the screen, search
 * paths, settings file and tile size before it loads the boot content, which depends on them.
 * start() fills the scene member; place() and player() use it without a check, so they need a
 * level that was accepted. TearDown lets go of the scene and empties the autorelease pool.
 */
#include "game/level/LevelHarness.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "level/BootLoading.h"
#include "level/GameScene.h"
#include "objects/Block.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/Upgrade.h"

void LevelHarness::SetUp() {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setFrameSize(engine::Size(480, 320));
    director.setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // A virtual call made from SetUp and not from the constructor, so the override of a derived
    // fixture takes effect.
    files.setSearchPaths(searchPaths());
    files.setSearchResolutionsOrder({"", "img/small"});
    engine::SettingsStore::setPath(data.file("settings.db"));
    Constants::getInstance().setTileSizeIdentifier("small");
    loadBootContent();
    // Last on purpose: tests that count log lines then see none from loading.
    engine::clearLoggedLines();
}

std::vector<std::string> LevelHarness::searchPaths() const { return {testing_support::fixture("game")}; }

void LevelHarness::TearDown() {
    engine::Director::getInstance().reset();
    // Drained after the reset, so objects the director releases into the pool go as well.
    engine::AutoreleasePool::drain();
}

GameScene* LevelHarness::start(int world, int level) {
    std::string error;
    engine::Scene* created = GameScene::createScene(world, level, true, &error);
    if (created == nullptr) {
        // ADD_FAILURE marks the test as failed but does not leave the function, hence the explicit
        // null return.
        ADD_FAILURE() << "level " << world << ":" << level << " refused: " << error;
        return nullptr;
    }
    engine::Director::getInstance().runWithScene(created);
    // The created scene is a wrapper, and the level is its child with levelTag. The cast is
    // unchecked, so that tag must belong to a GameScene.
    scene = static_cast<GameScene*>(created->getChildByTag(GameScene::levelTag));
    // Gives the signal that normally follows the level info, so play begins without waiting for
    // it.
    scene->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    return scene;
}

GameScene* LevelHarness::startProtected() {
    if (start() == nullptr) return nullptr;
    step(10);
    player()->setHit(protectedForever);
    return scene;
}

void LevelHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep();
}

GameObject* LevelHarness::place(const std::string& name, float x, float y) {
    Prototypes& prototypes = Prototypes::getInstance();
    GameObject* object = nullptr;
    // The type is asked before the prototype is fetched because getEnemyObject adds a null entry
    // for an unknown name, after which isEnemyType would say yes to it.
    if (prototypes.isEnemyType(name)) {
        object = prototypes.getEnemyObject(name)->clone(scene);
    } else if (prototypes.isBlockType(name)) {
        object = prototypes.getBlockObject(name)->clone(scene);
    } else if (prototypes.isUpgradeType(name)) {
        object = prototypes.getUpgradeObject(name)->clone(scene);
    }
    if (object == nullptr) {
        ADD_FAILURE() << "no prototype named " << name;
        return nullptr;
    }
    scene->addGameObject(object, engine::Vec2(x, y));
    return object;
}

Player* LevelHarness::player() const { return scene->getPlayer(); }
