#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/LayerColor.h"

namespace engine {
class DrawNode;
class Menu;
class MenuItem;
class MenuItemSprite;
enum class KeyCode : int;
}  // namespace engine
class LevelHandOver;
class PopupPanel;

// A dialog over a running level: a full-screen half-transparent layer with the level's UI
// background and a framed panel in the middle for its texts and buttons, knowing the level that
// opened it and the world and level played. It hands control back through
// LevelHandOver::resumeSceneCallback or replaces the scene.
//
// `gameScene` is not owned: the popup is the level's child, so the level outlives it. The menu
// and the buttons are children in the scene graph; the pointers do not own them.
class Popup : public engine::LayerColor {
public:
    // The popup's menu, the panel's, created on the first call.
    virtual engine::Menu* addMenu();

    // The same level from its beginning.
    void restartGameCallback(engine::Ref* sender);
    // The main scene on the level select of the world played, with the menu music.
    void exitToLevelSelectViewCallback(engine::Ref* sender);
    // The audio switches: the music is paused or resumed (the level's track goes on after).
    void toggleMusicCallback(engine::Ref* sender);
    void toggleFxCallback(engine::Ref* sender);

    // Keyboard navigation over `buttons`: up/W the previous one, down/S the next (wrapping),
    // Enter/Return/Space activates the selected one as a tap would. Nothing when `buttons` is
    // empty; popups without it are walked through their menu's own keyboard selection.
    void onKeyPressed(engine::KeyCode key);

    int getWorld() const { return world; }
    int getLevel() const { return level; }
    engine::Menu* getMenu() const { return menu; }
    PopupPanel* getPanel() const { return panel; }
    const std::vector<engine::MenuItem*>& getButtons() const { return buttons; }
    int getSelectedIndex() const { return selectedIndex; }
    engine::MenuItemSprite* getMusicButton() const { return musicButton; }
    engine::MenuItemSprite* getFxButton() const { return fxButton; }
    // The veil over the whole screen and the panel in its middle, for the screen as it is now.
    void fitToScreen();
    // True once the popup gave control back to the level and is going away.
    bool isHandedBack() const { return handedBack; }

protected:
    Popup(LevelHandOver* scene, int world, int level);
    // The second phase of the popups' create(): the colour layer over the visible area. Returns
    // the popup handed to reference counting, or null (the popup destroyed) when it fails.
    template <typename PopupType>
    static PopupType* initialised(PopupType* popup) {
        if (!popup->initLayer()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }
    bool initLayer();
    // Adds the item to the menu and, for the navigation, to `buttons`; a null item is skipped.
    void addNavigableButton(engine::MenuItem* item);
    // The level's name under the popup's title, in the panel.
    void addLevelName();
    void selectButton(int index);
    void drawBackground();
    // True the first time a way out of the level is taken, false ever after.
    bool leaveOnce();

    LevelHandOver* gameScene;
    PopupPanel* panel = nullptr;
    engine::DrawNode* background = nullptr;  // the UI background over the whole screen
    engine::Menu* menu = nullptr;
    engine::MenuItemSprite* musicButton = nullptr;
    engine::MenuItemSprite* fxButton = nullptr;
    int32_t world;
    int32_t level;
    std::vector<engine::MenuItem*> buttons;
    int32_t selectedIndex = 0;
    bool handedBack = false;  // the popup gave control back to the level and is going away
};
