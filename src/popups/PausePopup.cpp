#include "popups/PausePopup.h"

#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "level/LevelHandOver.h"
#include "popups/PopupPanel.h"
#include "ui/AudioSwitches.h"
#include "ui/ButtonLook.h"

PausePopup* PausePopup::create(LevelHandOver* scene, int world, int level) {
    return initialised(new PausePopup(scene, world, level));
}

PausePopup::PausePopup(LevelHandOver* scene, int world, int level) : Popup(scene, world, level) {
    setName("pause");
    panel->addTitle(Localization::getLocalizedString("pause_title"));
    addLevelName();
    addMenu();
    addNavigableButton(panel->addButton(Localization::getLocalizedString("resume_button"),
                                        [this](engine::Ref* sender) { resumeGameCallback(sender); }));
    addNavigableButton(panel->addButton(Localization::getLocalizedString("restart_button"),
                                        [this](engine::Ref* sender) { restartGameCallback(sender); }));
    addNavigableButton(
        panel->addButton(Localization::getLocalizedString("main_menu_button"),
                         [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); }));
    musicButton = addMusicSwitch([this](engine::Ref* sender) { toggleMusicCallback(sender); });
    fxButton = addFxSwitch([this](engine::Ref* sender) { toggleFxCallback(sender); });
    tintSelectedImage(musicButton);
    tintSelectedImage(fxButton);
    // The switches stand side by side under the text buttons.
    panel->addButtonRow({musicButton, fxButton});
    if (musicButton != nullptr) buttons.push_back(musicButton);
    if (fxButton != nullptr) buttons.push_back(fxButton);
    panel->layout();
    // The keys start on the first button; show it, so Enter is never a blind choice.
    if (!buttons.empty()) selectButton(0);
}

void PausePopup::resumeGameCallback(engine::Ref*) {
    // The removal waits for the next frame; a second tap before it must not resume twice.
    if (handedBack) return;
    handedBack = true;
    gameScene->resumeSceneCallback(LevelHandOver::RESUME_AFTER_PAUSE);
    runAction(engine::RemoveSelf::create());
}
