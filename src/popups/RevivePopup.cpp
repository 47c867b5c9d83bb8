#include "popups/RevivePopup.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "level/LevelHandOver.h"
#include "scenes/ButtonLook.h"
#include "util/Utility.h"

RevivePopup* RevivePopup::create(LevelHandOver* scene, std::string& message, int world, int level) {
    return initialised(new RevivePopup(scene, message, world, level));
}

RevivePopup::RevivePopup(LevelHandOver* scene, const std::string& message, int world, int level)
    : Popup(scene, world, level) {
    setName("revive");
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const Constants& names = Constants::getInstance();
    const std::string color = GameConfig::getInstance().getTextColor();
    const int offset = Constants::getOffset();
    engine::Label* title = Utility::addLabel(Localization::getLocalizedString("revive_title"), names.font1,
                                             static_cast<float>(offset / 2), color);
    engine::Label* text =
        Utility::addLabel(message, names.subtitleFont, static_cast<float>(offset / 4), color);
    addCentredLabel(text, 0.7f * vs.height);
    if (title != nullptr) {
        title->setAlignment(engine::TextHAlignment::CENTER);
        const float textY = text != nullptr ? text->getPositionY() : 0.7f * vs.height;
        addCentredLabel(title, textY + title->getContentSize().height);
    }
    engine::Menu* buttonMenu = addMenu();
    auto at = [&vs](float fy) { return engine::Vec2(0.5f * vs.width, fy * vs.height); };
    buttonMenu->addChild(Utility::addLabelButton(Localization::getLocalizedString("revive_button"), at(0.55f),
                                                 [this](engine::Ref* sender) { reviveCallback(sender); }));
    buttonMenu->addChild(
        Utility::addLabelButton(Localization::getLocalizedString("restart_button"), at(0.45f),
                                [this](engine::Ref* sender) { restartGameCallback(sender); }));
    buttonMenu->addChild(
        Utility::addLabelButton(Localization::getLocalizedString("main_menu_button"), at(0.35f),
                                [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); }));
    enableKeyboardSelection(buttonMenu);
}

void RevivePopup::reviveCallback(engine::Ref*) {
    // The removal waits for the next frame; a second tap before it must not pay twice.
    if (handedBack) return;
    handedBack = true;
    gameScene->resumeSceneCallback(LevelHandOver::REVIVE_BOUGHT);
    runAction(engine::RemoveSelf::create());
}
