/*
 * Builds the revive offer row by row on the shared panel and ties each of its three buttons to a
 * callback. Restart and main menu go to handlers inherited from Popup, while reviving hands the
 * level back with REVIVE_BOUGHT and then removes the popup. The handedBack flag lets only the
 * first tap through.
 */
#include "popups/RevivePopup.h"

#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "level/LevelHandOver.h"
#include "popups/PopupPanel.h"
#include "ui/ButtonLook.h"

RevivePopup* RevivePopup::create(LevelHandOver* scene, std::string& message, int world, int level) {
    return initialised(new RevivePopup(scene, message, world, level));
}

RevivePopup::RevivePopup(LevelHandOver* scene, const std::string& message, int world, int level)
    : Popup(scene, world, level) {
    setName("revive");
    panel->addTitle(Localization::getLocalizedString("revive_title"));
    addLevelName();
    panel->addText(message);
    engine::Menu* buttonMenu = addMenu();
    // The callbacks hold a bare this, so the buttons must not outlive the popup.
    panel->addButton(Localization::getLocalizedString("revive_button"),
                     [this](engine::Ref* sender) { reviveCallback(sender); });
    panel->addButton(Localization::getLocalizedString("restart_button"),
                     [this](engine::Ref* sender) { restartGameCallback(sender); });
    panel->addButton(Localization::getLocalizedString("main_menu_button"),
                     [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); });
    panel->layout();
    enableKeyboardSelection(buttonMenu);
}

void RevivePopup::reviveCallback(engine::Ref*) {
    // The removal waits for the next frame; a second tap before it must not pay twice.
    if (handedBack) return;
    // Set before the level resumes, so a tap arriving from then on already finds it.
    handedBack = true;
    gameScene->resumeSceneCallback(LevelHandOver::REVIVE_BOUGHT);
    runAction(engine::RemoveSelf::create());
}
