#include "popups/LevelInfoPopup.h"

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "level/LevelHandOver.h"
#include "scenes/SceneFlow.h"
#include "util/UiAnimations.h"
#include "util/Utility.h"

namespace {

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
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const float offset = static_cast<float>(Constants::getOffset());
    const WorldConfig worldConfig = GameConfig::getInstance().getWorldConfig(world);
    engine::Node* container = engine::Node::create();
    addChild(container, 11);
    engine::Node* levelLabel =
        labelOrEmpty(worldConfig.levels[static_cast<size_t>(level)].name, 0.4f * offset);
    levelLabel->setPosition(0.5f * vs.width - offset,
                            0.5f * vs.height + offset - 0.5f * levelLabel->getContentSize().height);
    container->addChild(levelLabel, 11);
    engine::Node* worldLabel = labelOrEmpty(worldConfig.name, 0.7f * offset);
    if (auto* label = dynamic_cast<engine::Label*>(worldLabel))
        label->setAlignment(engine::TextHAlignment::CENTER);
    worldLabel->setPosition(0.5f * vs.width - 0.5f * worldLabel->getContentSize().width,
                            levelLabel->getPositionY() + 0.75f * offset);
    container->addChild(worldLabel, 11);
    const int unit = Constants::getOffset();
    auto* band = engine::DrawNode::create();
    band->drawSolidRect(engine::Vec2(0, 0.5f * vs.height + static_cast<float>(unit / 2)),
                        engine::Vec2(vs.width, 0.5f * vs.height + 1.5f * offset),
                        engine::Color4F(0, 0, 0.3f, 1));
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
