/*
 * Puts a test in the place of a started game: it sets the screen, the resource lookup and a
 * settings store in the test's own folder, loads the boot content, and then drives scenes by
 * stepping frames and dispatching input. The two set-ups do the same work, one for a fixed small
 * screen and one for a window whose settings chooseResolution picks. The director, file lookup,
 * store and tile size are set before the boot content is loaded. Tests then run a scene, step or
 * tap, and look at the running scene or the audio request log.
 */
#include "game/scenes/MenuHarness.h"

#include "app/GameApplication.h"
#include "app/ResolutionChoice.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level/BootLoading.h"
#include "level/GameScene.h"
#include "progress/Gamedata.h"
#include "progress/UserDefaults.h"

void MenuHarness::SetUp() {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setFrameSize(engine::Size(480, 320));
    director.setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = searchPathsBefore();
    // The shipped resources go last, so a file in a fixture's folder is found before the shipped
    // one of the same name, and whatever the fixture lacks still comes from the shipped set.
    paths.push_back(LEAPLING_RESOURCES);
    files.setSearchPaths(paths);
    files.setSearchResolutionsOrder({"", "img/small"});
    engine::SettingsStore::setPath(data.file("settings.db"));
    Constants::getInstance().setTileSizeIdentifier("small");
    application = std::make_unique<GameApplication>();
    application->setOpenURLEnabled(false);
    // Every test starts with fresh singletons (support/FreshState.cpp); a fresh store then gives
    // the state of a first start.
    loadBootContent();
    // Requests made while loading are dropped, so audioRequests counts only what the test itself
    // causes.
    engine::AudioEngine::getInstance().clearRequestLog();
}

void MenuHarness::setUpWindow(const engine::Size& window) {
    engine::Director& director = engine::Director::getInstance();
    // May run after SetUp or several times in one test, so it starts by resetting the director.
    // The settings file stays the same, so progress saved earlier in the test is still in it.
    director.reset();
    director.setFrameSize(window);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = searchPathsBefore();
    paths.push_back(LEAPLING_RESOURCES);
    files.setSearchPaths(paths);
    GameConfig& config = GameConfig::getInstance();
    const ResolutionChoice choice =
        chooseResolution(config.getSpriteResolutions(), config.getDeviceOrientation(), window);
    // The design size is nine tenths of the chosen size: a choice of 480 x 320 would give 432 x
    // 288. The folder and policy of the same choice are used below, so images, tile unit and
    // design size fit together.
    director.setDesignResolutionSize(static_cast<float>(choice.size.width * 0.9),
                                     static_cast<float>(choice.size.height * 0.9), choice.policy);
    files.setSearchResolutionsOrder({"", "img/" + choice.folder});
    engine::SettingsStore::setPath(data.file("settings.db"));
    Constants::getInstance().setTileSizeIdentifier(choice.folder);
    application = std::make_unique<GameApplication>();
    application->setOpenURLEnabled(false);
    loadBootContent();
    engine::AudioEngine::getInstance().clearRequestLog();
}

void MenuHarness::TearDown() {
    // The order matters: the director is reset first, then the pool is drained of autoreleased
    // objects, and the application goes last so that it still exists while they are destroyed.
    engine::Director::getInstance().reset();
    engine::AutoreleasePool::drain();
    application.reset();
}

void MenuHarness::run(engine::Scene* scene) {
    // A null scene fails the test here and never reaches the director, but ASSERT_NE leaves only
    // this function, so the caller's next lines still run.
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance().runWithScene(scene);
}

void MenuHarness::step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep();
}

void MenuHarness::tap(const engine::Node* item) {
    ASSERT_NE(item, nullptr);
    // The centre is taken in the item's own coordinates and then converted, so the position and
    // scale of the item and its parents count. An item of 60 x 40 is touched at its local point
    // (30, 20).
    const engine::Vec2 centre = item->convertToWorldSpace(
        engine::Vec2(item->getContentSize().width / 2, item->getContentSize().height / 2));
    tapAt(centre.x, centre.y);
}

void MenuHarness::tapAt(float x, float y) {
    engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
    // Both events carry touch id 1, which makes them one finger. No frame passes between them.
    dispatcher.dispatchTouchesBegan({{1, engine::Vec2(x, y)}});
    dispatcher.dispatchTouchesEnded({{1, engine::Vec2(x, y)}});
}

void MenuHarness::press(engine::KeyCode key) {
    engine::EventDispatcher::getInstance().dispatchKeyPressed(key);
    engine::EventDispatcher::getInstance().dispatchKeyReleased(key);
}

std::string MenuHarness::runningSceneName() const {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    return scene != nullptr ? scene->getName() : "";
}

GameScene* MenuHarness::playLevel(int world, int level) {
    std::string error;
    engine::Scene* scene = GameScene::createScene(world, level, true, &error);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // The caller gets null after a failure and has to check for it.
    EXPECT_NE(scene, nullptr) << error;
    if (scene == nullptr) return nullptr;
    run(scene);
    // Four seconds at 60 frames each are 240 steps; one more lets the card's end take effect.
    step(241);  // the card hands over after four seconds
    return GameScene::getRunningLevel();
}

bool MenuHarness::showsFrame(const engine::MenuItemSprite* item, const std::string& frame) {
    const auto* image =
        item != nullptr ? dynamic_cast<const engine::Sprite*>(item->getNormalImage()) : nullptr;
    // Compares the frame objects, not names, so it relies on the cache giving the same object for
    // the same name. A null item, or an item whose image is not a sprite, counts as not showing
    // the frame.
    return image != nullptr &&
           image->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

int MenuHarness::audioRequests(const std::string& prefix) {
    int count = 0;
    for (const std::string& line : engine::AudioEngine::getInstance().getRequestLog()) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a starts-with test.
        if (line.rfind(prefix, 0) == 0) ++count;
    }
    return count;
}
