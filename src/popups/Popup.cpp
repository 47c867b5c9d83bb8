/*
 * Provides the common base of the level's dialogs: backdrop, panel, key navigation and the ways
 * out of the level. The base constructor creates the panel first, so derived constructors can fill
 * it at once; initLayer runs only after construction, through initialised. Restart and exit pass
 * through leaveOnce, whose handedBack flag is also set by popups that resume the level, so one way
 * out closes the others.
 */
#include "popups/Popup.h"

#include "audio/AudioPlayer.h"
#include "config/GameConfig.h"
#include "config/ShownNames.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Menu.h"
#include "popups/PopupPanel.h"
#include "popups/SceneExits.h"
#include "ui/AudioSwitches.h"
#include "util/Utility.h"

Popup::Popup(LevelHandOver* scene, int worldIndex, int levelIndex)
    : gameScene(scene), world(worldIndex), level(levelIndex) {
    background = engine::DrawNode::create();
    addChild(background);
    drawBackground();
    panel = PopupPanel::create();
    addChild(panel, 11);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) { onKeyPressed(key); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, this);
}

// A false result makes initialised delete the popup and return null to the creator.
bool Popup::initLayer() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    if (!engine::LayerColor::init(engine::Color4B(0, 0, 0, 128), vs.width, vs.height)) return false;
    // The veil's black and half opacity are its own; the texts and buttons keep theirs.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    return true;
}

void Popup::drawBackground() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    // The rectangle is drawn again whenever the screen is refitted; without clearing, the one for
    // the old size would remain underneath.
    background->clear();
    background->drawSolidRect(engine::Vec2::ZERO, engine::Vec2(vs.width, vs.height),
                              Utility::colorConverterFloat(GameConfig::getInstance().getBackgroundColor()));
}

void Popup::fitToScreen() {
    setContentSize(engine::Director::getInstance().getVisibleSize());
    drawBackground();
    panel->fitToScreen();
}

engine::Menu* Popup::addMenu() {
    if (menu == nullptr) menu = panel->getMenu();
    return menu;
}

// The order of the calls is the order in which the arrow keys walk the buttons.
void Popup::addNavigableButton(engine::MenuItem* item) {
    // The panel's button rows have already put the item into the menu.
    if (item == nullptr) return;
    if (item->getParent() == nullptr) addMenu()->addChild(item);
    buttons.push_back(item);
}

// Adds a panel row, so it has to run before the panel's layout. An unknown level adds none, as
// there are no names to show.
void Popup::addLevelName() {
    if (!levelExists(world, level)) return;
    panel->addText(shownWorldName(world) + " - " + shownLevelName(world, level));
}

void Popup::restartGameCallback(engine::Ref*) {
    if (!leaveOnce()) return;
    AudioPlayer::stopMusic();
    openLevel(world, level);
}

// Takes the guard before touching the music, so a second tap does not restart the menu track.
void Popup::exitToLevelSelectViewCallback(engine::Ref*) {
    if (!leaveOnce()) return;
    AudioPlayer::stopMusic();
    AudioPlayer::playMenuMusic();
    openLevelSelect(world, level);
}

bool Popup::leaveOnce() {
    // The scene changes at the next frames; a second tap meanwhile must not build a second one.
    if (handedBack) return false;
    handedBack = true;
    return true;
}

void Popup::toggleMusicCallback(engine::Ref*) {
    toggleMusicSwitch(musicButton, AudioPlayer::pauseMusic,
                      [this] { AudioPlayer::resumeMusicForWorld(world); });
}

void Popup::toggleFxCallback(engine::Ref*) { toggleFxSwitch(fxButton); }

// The index must lie inside the list, which is not checked here; callers first make sure the list
// is not empty. Clearing every button first leaves a single one highlighted.
void Popup::selectButton(int index) {
    for (engine::MenuItem* button : buttons) button->unselected();
    selectedIndex = index;
    buttons[static_cast<size_t>(index)]->selected();
}

void Popup::onKeyPressed(engine::KeyCode key) {
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    switch (key) {
        case engine::KeyCode::KEY_UP_ARROW:
        case engine::KeyCode::KEY_W:
            // Adding count before the remainder keeps the index from going negative: with five
            // buttons, up from 0 gives (0 + 5 - 1) % 5 = 4, and down from 4 gives 5 % 5 = 0.
            selectButton((selectedIndex + count - 1) % count);
            break;
        case engine::KeyCode::KEY_DOWN_ARROW:
        case engine::KeyCode::KEY_S:
            selectButton((selectedIndex + 1) % count);
            break;
        case engine::KeyCode::KEY_ENTER:
        case engine::KeyCode::KEY_RETURN:
        case engine::KeyCode::KEY_SPACE: {
            // The button may remove the popup; both stay alive until it returns.
            engine::RefPtr<Popup> keepAlive(this);
            engine::RefPtr<engine::MenuItem> button(buttons[static_cast<size_t>(selectedIndex)]);
            button->activate();
            break;
        }
        default:
            break;
    }
}
