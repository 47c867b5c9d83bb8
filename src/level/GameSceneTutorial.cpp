// Tutorial hints: objects of the map's "infoObjects" group name a text that appears where the
// object stands while the player walks past it.
#include "config/Constants.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TileMap.h"
#include "level/GameScene.h"
#include "level/ObjectProperties.h"
#include "objects/AnimationHelper.h"
#include "objects/Player.h"
#include "util/Utility.h"

namespace {

// How near the player must come, horizontally only.
constexpr float hintDistance = 100;
constexpr float hintStay = 3;
constexpr float hintFade = 0.05f;

engine::Action* hintLifetime() {
    return engine::Sequence::create({engine::DelayTime::create(hintStay), engine::FadeIn::create(hintFade),
                                     engine::FadeOut::create(hintFade), engine::FadeIn::create(hintFade),
                                     engine::FadeOut::create(hintFade), engine::Hide::create()});
}

}  // namespace

void GameScene::initTutorialLabel() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const float size = static_cast<float>(Constants::getOffset() / 4);
    tutorialLabel =
        Utility::addLabel("0", Constants::getInstance().subtitleFont, size, engine::Color4B(0, 0, 0, 255));
    // Without its font the level simply shows no hints.
    if (tutorialLabel == nullptr) return;
    // Long hints wrap instead of running off a narrow screen.
    tutorialLabel->setDimensions(0.45f * vs.width, 0);
    tutorialLabel->setAlignment(engine::TextHAlignment::CENTER);
    const engine::Size label = tutorialLabel->getContentSize();
    tutorialLabel->setPosition(vs.width / 3 - label.width / 2, 0.7f * vs.height - label.height / 2);
    tutorialLabel->setVisible(false);
    gameLayer->addChild(tutorialLabel, 2);
}

// A visible label is the whole state: while one hint shows, no other starts. Every hint object
// in range takes the label in map order, so the last of them is the one shown.
void GameScene::updateTutorial() {
    if (tutorialLabel == nullptr || tileMap == nullptr || player == nullptr) return;
    const engine::TileMapObjectGroup* group =
        tileMap->getObjectGroup(Constants::getInstance().infoObjectsName);
    if (group == nullptr || tutorialLabel->isVisible()) return;
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    const float playerX = player->getPositionX();
    for (const engine::ValueMap& object : group->getObjects()) {
        // An object without its place or text cannot be shown; the content check names it.
        const std::string key = hintKey(object);
        if (object.count("x") == 0 || object.count("y") == 0 || key.empty()) continue;
        const float x = static_cast<float>(engine::valueAsInt(object, "x")) * scale;
        const float y = static_cast<float>(engine::valueAsInt(object, "y")) * scale;
        if (!(playerX - hintDistance < x && x < playerX + hintDistance)) continue;
        tutorialLabel->stopAllActions();
        tutorialLabel->setVisible(true);
        tutorialLabel->setPosition(x, y);
        tutorialLabel->runAction(AnimationHelper::blinkAnimation());
        tutorialLabel->setString(Localization::getLocalizedString(key));
        tutorialLabel->runAction(hintLifetime());
    }
}
