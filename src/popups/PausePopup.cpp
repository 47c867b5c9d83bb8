#include "popups/PausePopup.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "level/LevelHandOver.h"
#include "scenes/AudioSwitches.h"
#include "scenes/ButtonLook.h"
#include "util/Utility.h"

PausePopup* PausePopup::create(LevelHandOver* scene, int world, int level) {
    return initialised(new PausePopup(scene, world, level));
}

PausePopup::PausePopup(LevelHandOver* scene, int world, int level) : Popup(scene, world, level) {
    setName("pause");
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const Constants& names = Constants::getInstance();
    // 36 points on the medium images (unit 64), grown and shrunk with the unit like every other
    // text: a fixed 36 filled the small screens and was a footnote under the large buttons.
    const float titleSize = 36.0f * static_cast<float>(Constants::getOffset()) / 64.0f;
    engine::Label* title =
        Utility::addLabel(Localization::getLocalizedString("pause_title"), names.subtitleFont, titleSize,
                          GameConfig::getInstance().getTextColor());
    if (title != nullptr) {
        title->setPosition((vs.width - title->getContentSize().width) / 2, 0.7f * vs.height);
        addChild(title);
    }
    addMenu();
    auto at = [&vs](float fx, float fy) { return engine::Vec2(fx * vs.width, fy * vs.height); };
    addNavigableButton(Utility::addLabelButton(Localization::getLocalizedString("resume_button"),
                                               at(0.5f, 0.55f),
                                               [this](engine::Ref* sender) { resumeGameCallback(sender); }));
    addNavigableButton(Utility::addLabelButton(Localization::getLocalizedString("restart_button"),
                                               at(0.5f, 0.45f),
                                               [this](engine::Ref* sender) { restartGameCallback(sender); }));
    addNavigableButton(
        Utility::addLabelButton(Localization::getLocalizedString("main_menu_button"), at(0.5f, 0.35f),
                                [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); }));
    musicButton = addMusicSwitch([this](engine::Ref* sender) { toggleMusicCallback(sender); });
    fxButton = addFxSwitch([this](engine::Ref* sender) { toggleFxCallback(sender); });
    tintSelectedImage(musicButton);
    tintSelectedImage(fxButton);
    addNavigableButton(musicButton);
    addNavigableButton(fxButton);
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
