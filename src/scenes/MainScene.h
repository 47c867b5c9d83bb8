#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemSprite;
class Scene;
enum class KeyCode : int;
}  // namespace engine
class BackgroundNode;
class LevelSelectView;
class MainView;
class SettingsView;

// The pages of the main scene.
enum MainSceneType : int32_t {
    MAIN_VIEW = 0,
    SETTINGS = 1,
    LEVEL_SELECT = 2,
};

// The menu scene: three pages of which one is shown (main view, settings, level select) over
// the menu's parallax background and a decorative tile map in which the saved player character
// stands idle. A back arrow (or Escape) leads from a world's level page to the world overview,
// and from the overview or the settings to the main view; Escape on the main view ends the game.
//
// The pages, the arrow's menu and the backgrounds are children of the layer; the pointer members
// do not own them.
class MainScene : public engine::Layer {
public:
    // A scene holding one main scene shown on `type`; the level select opens on the overview.
    static engine::Scene* createScene(MainSceneType type);
    // The same, with the level select opening on world `worldPage`'s level page (the overview
    // for LevelSelectView::_worldViewId or a world the catalogue lacks).
    static engine::Scene* createScene(MainSceneType type, int worldPage);
    // The main scene of the running scene, or null when another scene runs.
    static MainScene* getRunningMainScene();

    void showPage(MainSceneType type);
    engine::Node* createTiledBackground(const std::string& path);
    // The back arrow.
    void menuExitCallback(engine::Ref* sender);
    void onKeyPressed(engine::KeyCode key);
    void update(float dt) override;

    MainSceneType getPage() const { return page; }
    int getWorldPage() const { return worldPage; }
    engine::MenuItemSprite* getBackButton() const { return backButton; }
    MainView* getMainView() const { return mainView; }
    SettingsView* getSettingsView() const { return settingsView; }
    LevelSelectView* getLevelSelectView() const { return levelSelectView; }
    BackgroundNode* getBackground() const { return background; }

protected:
    MainScene() = default;
    bool init() override;
    void initBackgrounds();
    void initBackButton();
    void setBackButtonVisible(bool visible);
    // Only the page shown listens to the keys: the others may still stand, slid off screen.
    void focusKeyboard();

    MainSceneType page = MAIN_VIEW;
    engine::MenuItemSprite* backButton = nullptr;
    int32_t worldPage = 0;
    engine::Size builtFor;  // the visible size the pages are laid out for
    MainView* mainView = nullptr;
    SettingsView* settingsView = nullptr;
    LevelSelectView* levelSelectView = nullptr;
    BackgroundNode* background = nullptr;
};
