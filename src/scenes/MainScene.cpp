/*
 * Builds the menu scene and moves between its main, settings and level-select pages. The three
 * views are built once in init and stay children of the layer; showPage and menuExitCallback fade
 * between them and record the current one in page, from which focusKeyboard decides which view
 * gets the keys. worldPage tells showPage which level-select page to open. update watches the
 * window's size and replaces the whole scene when it changes.
 */
#include "scenes/MainScene.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "level/BackgroundNode.h"
#include "level/BootLoading.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainView.h"
#include "scenes/SettingsView.h"
#include "util/ScreenFrame.h"
#include "util/UiAnimations.h"
#include "util/Utility.h"

engine::Scene* MainScene::createScene(MainSceneType type) {
    return createScene(type, LevelSelectView::_worldViewId);
}

engine::Scene* MainScene::createScene(MainSceneType type, int world) {
    auto* layer = new MainScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->setName("main");
    scene->addChild(layer);
    // Has to come after init, which resets worldPage to the overview, and before showPage, which
    // reads it. An index outside the catalogue, such as -1, falls back to the overview.
    layer->worldPage = LevelSelectView::isWorldPage(world) ? world : LevelSelectView::_worldViewId;
    layer->showPage(type);
    return scene;
}

// Searches the running scene's direct children, where createScene puts the layer; null when no
// scene runs or none of them is a main layer.
MainScene* MainScene::getRunningMainScene() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* main = dynamic_cast<MainScene*>(child)) return main;
    }
    return nullptr;
}

bool MainScene::init() {
    if (!engine::Layer::init()) return false;
    page = MAIN_VIEW;
    worldPage = LevelSelectView::_worldViewId;
    builtFor = engine::Director::getInstance().getVisibleSize();
    initBackgrounds();
    initBackButton();
    mainView = MainView::createLayer(this);
    addChild(mainView, 2);
    // The pages stand in front of the decorative map, as the main view does.
    settingsView = SettingsView::createLayer();
    settingsView->setVisible(false);
    addChild(settingsView, 2);
    levelSelectView = LevelSelectView::createLayer();
    levelSelectView->setVisible(false);
    addChild(levelSelectView, 2);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, this);
    scheduleUpdate();
    return true;
}

void MainScene::initBackgrounds() {
    // Back from a level of another world: its art goes, the menus' comes back.
    useWorldSheets(bootSheets());
    const std::string tilemap = GameConfig::getInstance().getMainSceneConfig()->tilemap;
    if (tilemap.empty()) return;
    background = BackgroundNode::createWithBackgrounds();
    if (background != nullptr) addChild(background);
    addChild(
        createTiledBackground("img/" + Constants::getInstance().getTileSizeIdentifier() + "/" + tilemap));
}

void MainScene::initBackButton() {
    backButton = Utility::addSpriteButton(Constants::getInstance().arrowUpSprite, engine::Vec2::ZERO,
                                          [this](engine::Ref* sender) { menuExitCallback(sender); });
    if (backButton == nullptr) return;  // Escape still leads back
    const engine::Size size = backButton->getContentSize();
    backButton->setRotation(-90);
    backButton->setLocalZOrder(10);
    // In the bottom-left corner inside the safe margin, shrunk on narrow windows; turned on its
    // side the arrow stands as tall as it is wide.
    const ScreenFrame frame = ScreenFrame::current();
    // A 60 by 40 arrow at a narrowScale of 0.5 gives a side of 30, so it is placed 15 in from the
    // safe area's left and bottom edges.
    const float side = std::max(size.width, size.height) * frame.narrowScale;
    backButton->setScale(frame.narrowScale);
    backButton->setPosition(frame.safe.getMinX() + 0.5f * side, frame.safe.getMinY() + 0.5f * side);
    backButton->setOpacity(128);
    engine::Menu* menu = engine::Menu::createWithArray({backButton});
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu, 11);
}

void MainScene::setBackButtonVisible(bool visible) {
    if (backButton != nullptr) backButton->setVisible(visible);
}

void MainScene::showPage(MainSceneType type) {
    page = type;
    switch (type) {
        case MAIN_VIEW:
            AudioPlayer::playMenuMusic();
            UiAnimations::fadeIn(nullptr, mainView);
            setBackButtonVisible(false);
            break;
        case SETTINGS:
            levelSelectView->setVisible(false);
            UiAnimations::fadeIn(mainView, settingsView);
            settingsView->showPage();
            setBackButtonVisible(true);
            break;
        case LEVEL_SELECT: {
            settingsView->setVisible(false);
            setBackButtonVisible(true);
            levelSelectView->showPage(worldPage);
            mainView->setVisible(false);
            const bool overview = worldPage == LevelSelectView::_worldViewId;
            // The main view is passed as the page being left only for the overview; with a
            // worldPage of 3, null is passed and the main view is simply hidden above.
            UiAnimations::fadeIn(overview ? mainView : nullptr, levelSelectView);
            break;
        }
        default:
            break;
    }
    focusKeyboard();
}

// Goes back one step at a time. From world 3 the first call shows the overview and returns with
// page still LEVEL_SELECT, so the keys stay where they are; the second fades to the main view. The
// level-select view changes its page number before its fade ends, so two quick presses count as
// two steps.
void MainScene::menuExitCallback(engine::Ref*) {
    if (page == LEVEL_SELECT) {
        worldPage = levelSelectView->getPage();
        if (worldPage != LevelSelectView::_worldViewId) {
            levelSelectView->showPage(LevelSelectView::_worldViewId);
            return;
        }
        page = MAIN_VIEW;
        setBackButtonVisible(false);
        UiAnimations::fadeOut(levelSelectView, mainView);
    } else if (page == SETTINGS) {
        // True ends the step here: the settings page stays current and keeps the keys.
        if (settingsView->closeControls()) return;
        page = MAIN_VIEW;
        setBackButtonVisible(false);
        UiAnimations::fadeOut(settingsView, mainView);
    }
    focusKeyboard();
}

// Must run after page changes, or the view just left would keep the keyboard.
void MainScene::focusKeyboard() {
    mainView->setKeyboardEnabled(page == MAIN_VIEW);
    settingsView->setKeyboardEnabled(page == SETTINGS);
    levelSelectView->setKeyboardEnabled(page == LEVEL_SELECT);
}

void MainScene::onKeyPressed(engine::KeyCode key) {
    if (key != engine::KeyCode::KEY_ESCAPE) return;
    if (page == MAIN_VIEW) {
        engine::Director::getInstance().end();
    } else {
        menuExitCallback(nullptr);
    }
}

void MainScene::update(float dt) {
    if (background != nullptr) background->update(dt);
    // A window resized to another shape gets the pages laid out anew for it, on the same page.
    engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    // A scene already on its way in (a level started) lays itself out.
    if ((visible.width == builtFor.width && visible.height == builtFor.height) || director.isLeavingScene())
        return;
    // Stored before the rebuild, so a createScene that returns null is not tried again on every
    // frame.
    builtFor = visible;
    // A tap on the overview opens a world inside the level-select view without updating worldPage,
    // which may still be 20 while the view shows 3, so the view itself is asked.
    const int shownWorld = page == LEVEL_SELECT ? levelSelectView->getPage() : worldPage;
    if (engine::Scene* rebuilt = createScene(page, shownWorld)) director.replaceScene(rebuilt);
}
