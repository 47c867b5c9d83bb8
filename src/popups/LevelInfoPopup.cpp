#include "popups/LevelInfoPopup.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/ShownNames.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "level/LevelHandOver.h"
#include "popups/SceneExits.h"
#include "util/NineSlice.h"
#include "util/ScreenFrame.h"
#include "util/UiAnimations.h"
#include "util/Utility.h"

namespace {

const char* const cardPanelFrame = "panel.png";

// A label, or an empty node in its place when the font is missing, so the slides still run.
engine::Node* labelOrEmpty(const std::string& text, float size) {
    engine::Label* label = Utility::addLabel(text, Constants::getInstance().font1, size,
                                             GameConfig::getInstance().getTextColor());
    if (label != nullptr) return label;
    return engine::Node::create();
}

}  // namespace

LevelInfoPopup* LevelInfoPopup::create(LevelHandOver* scene, int world, int level) {
    return initialised(new LevelInfoPopup(scene, world, level));
}

LevelInfoPopup::LevelInfoPopup(LevelHandOver* scene, int world, int level) : Popup(scene, world, level) {
    setName("level info");
    if (!levelExists(world, level)) {
        // Nothing to name and nothing to start: back to the level select on the next frame.
        handedBack = true;
        runAction(engine::CallFunc::create([world] { openLevelSelect(world); }));
        return;
    }
    const ScreenFrame frame = ScreenFrame::current();
    const engine::Size vs = frame.visible;
    const float offset = static_cast<float>(Constants::getOffset());
    const float pad = 0.35f * offset;
    engine::Node* container = engine::Node::create();
    addChild(container, 11);
    // Both names centred, shrunk when a long one would not fit inside the margin with the panel.
    const float room = frame.safe.size.width - 2 * pad;
    engine::Node* levelLabel = labelOrEmpty(shownLevelName(world, level), 0.4f * offset);
    levelLabel->setScale(ScreenFrame::fitScale(levelLabel->getContentSize(), engine::Size(room, vs.height)));
    const float levelWidth = levelLabel->getContentSize().width * levelLabel->getScale();
    levelLabel->setPosition(0.5f * vs.width - 0.5f * levelWidth,
                            0.5f * vs.height + offset - 0.5f * levelLabel->getContentSize().height);
    container->addChild(levelLabel, 11);
    engine::Node* worldLabel = labelOrEmpty(shownWorldName(world), 0.7f * offset);
    if (auto* label = dynamic_cast<engine::Label*>(worldLabel))
        label->setAlignment(engine::TextHAlignment::CENTER);
    worldLabel->setScale(ScreenFrame::fitScale(worldLabel->getContentSize(), engine::Size(room, vs.height)));
    const float worldWidth = worldLabel->getContentSize().width * worldLabel->getScale();
    worldLabel->setPosition(0.5f * vs.width - 0.5f * worldWidth, levelLabel->getPositionY() + 0.75f * offset);
    container->addChild(worldLabel, 11);
    // The card's panel holds both names; hidden until the card's animation shows it.
    const float bottom = levelLabel->getPositionY() - pad;
    const float top =
        worldLabel->getPositionY() + worldLabel->getContentSize().height * worldLabel->getScale() + pad;
    const float width = std::min(frame.safe.size.width, std::max(levelWidth, worldWidth) + 2 * pad);
    engine::Node* band = createNineSlice(cardPanelFrame, engine::Size(width, top - bottom));
    if (band == nullptr) band = engine::Node::create();
    band->setPosition(0.5f * vs.width, 0.5f * (top + bottom));
    band->setVisible(false);
    container->addChild(band, 10);
    startAnimations(container, band, levelLabel, worldLabel);
    AudioPlayer::playFx(Constants::getInstance().startSound);
}

void LevelInfoPopup::startAnimations(engine::Node* container, engine::Node* band, engine::Node* levelLabel,
                                     engine::Node* worldLabel) {
    // Style 1 slides the two names; any other style drops the whole card with its band.
    const bool labelsOnly = GameConfig::getInstance().getLevelInfoPopupType() == 1;
    engine::Node* first = labelsOnly ? levelLabel : container;
    engine::Node* second = labelsOnly ? worldLabel : band;
    UiAnimations::levelinfoFadeInAnimation(first, second);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.5f),
         engine::CallFunc::create([this, first, second] { levelInfoFadeOutAnimation(first, second); })}));
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(4.0f), engine::CallFunc::create([this] { dissmisLevelinfoCallback(); })}));
}

void LevelInfoPopup::levelInfoFadeOutAnimation(engine::Node* first, engine::Node* second) {
    UiAnimations::levelInfoFadeOutAnimation(first, second);
}

void LevelInfoPopup::dissmisLevelinfoCallback() {
    if (handedBack) return;
    handedBack = true;
    // A level already started another way (back from the background) may since have been
    // paused by the player; starting it again would run it under the pause popup.
    if (!gameScene->hasStarted()) gameScene->resumeSceneCallback(LevelHandOver::START_AFTER_LEVEL_INFO);
    runAction(engine::RemoveSelf::create());
}

void LevelInfoPopup::cancel() {
    if (handedBack) return;
    handedBack = true;
    stopAllActions();
    removeFromParent();
}
