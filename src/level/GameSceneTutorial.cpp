// Tutorial hints: objects of the map's "infoObjects" group name a text that appears where the
// object stands while the player walks past it.
#include <algorithm>

#include "config/Constants.h"
#include "config/Localization.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/TileMap.h"
#include "level/GameScene.h"
#include "level/ObjectProperties.h"
#include "objects/AnimationHelper.h"
#include "objects/Player.h"
#include "util/NineSlice.h"
#include "util/ScreenFrame.h"
#include "util/Utility.h"

namespace {

// How near the player must come, horizontally only.
constexpr float hintDistance = 100;
constexpr float hintStay = 3;
constexpr float hintFade = 0.05f;
constexpr float smallestHintFont = 12;

// Hints name controls in two wordings: the plain key for the touch fields, key + "_keys" (when
// the language has it) for keys and pads.
const char* const keysWording = "_keys";
const char* const hintBackingName = "backing";
const char* const hintPanelFrame = "panel.png";

std::string hintText(const std::string& key) {
    if (!engine::EventDispatcher::getInstance().wasLastInputTouch()) {
        const std::string keys = key + keysWording;
        const std::string text = Localization::getLocalizedString(keys);
        if (text != keys) return text;
    }
    return Localization::getLocalizedString(key);
}

// A dark panel behind the hint, so its white text reads over sky, hills and dusk alike; a child
// of the label, it blinks and hides with it.
void backHint(engine::Label* label) {
    if (engine::Node* old = label->getChildByName(hintBackingName)) old->removeFromParent();
    const float unit = static_cast<float>(Constants::getOffset());
    const engine::Size size = label->getContentSize();
    engine::Node* backing =
        createNineSlice(hintPanelFrame, engine::Size(size.width + 0.5f * unit, size.height + 0.25f * unit));
    if (backing == nullptr) return;
    backing->setName(hintBackingName);
    backing->setPosition(size.width / 2, size.height / 2);
    label->addChild(backing, -1);
}

engine::Action* hintLifetime() {
    return engine::Sequence::create({engine::DelayTime::create(hintStay), engine::FadeIn::create(hintFade),
                                     engine::FadeOut::create(hintFade), engine::FadeIn::create(hintFade),
                                     engine::FadeOut::create(hintFade), engine::Hide::create()});
}

}  // namespace

void GameScene::initTutorialLabel() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    // A quarter unit, but never below what reads on a small phone (a quarter of the small
    // images' unit is 8 points).
    const float size = std::max(static_cast<float>(Constants::getOffset() / 4), smallestHintFont);
    tutorialLabel = Utility::addLabel("0", Constants::getInstance().subtitleFont, size,
                                      engine::Color4B(255, 255, 255, 255));
    // Without its font the level simply shows no hints.
    if (tutorialLabel == nullptr) return;
    // Long hints wrap instead of running off a narrow screen.
    tutorialLabel->setDimensions(0.45f * vs.width, 0);
    tutorialLabel->setAlignment(engine::TextHAlignment::CENTER);
    const engine::Size label = tutorialLabel->getContentSize();
    tutorialLabel->setPosition(vs.width / 3 - label.width / 2, 0.7f * vs.height - label.height / 2);
    tutorialLabel->setVisible(false);
    tutorialLabel->setCascadeOpacityEnabled(true);
    gameLayer->addChild(tutorialLabel, 2);
}

void GameScene::hideTutorial() {
    if (tutorialLabel == nullptr) return;
    tutorialLabel->stopAllActions();
    tutorialLabel->setVisible(false);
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
        // An object without its place or text cannot be shown; the content check names it. The
        // text is looked at only in range: this runs every frame no hint shows.
        if (object.count("x") == 0 || object.count("y") == 0) continue;
        const float x = static_cast<float>(engine::valueAsInt(object, "x")) * scale;
        const float y = static_cast<float>(engine::valueAsInt(object, "y")) * scale;
        if (!(playerX - hintDistance < x && x < playerX + hintDistance)) continue;
        const std::string key = hintKey(object);
        if (key.empty()) continue;
        tutorialLabel->stopAllActions();
        tutorialLabel->setVisible(true);
        tutorialLabel->setPosition(x, y);
        tutorialLabel->runAction(AnimationHelper::blinkAnimation());
        // One line when it fits, so the panel is no wider than the text; long hints wrap.
        tutorialLabel->setDimensions(0, 0);
        tutorialLabel->setString(hintText(key));
        const float widest = 0.45f * engine::Director::getInstance().getVisibleSize().width;
        if (tutorialLabel->getContentSize().width > widest) tutorialLabel->setDimensions(widest, 0);
        backHint(tutorialLabel);
        tutorialLabel->runAction(hintLifetime());
    }
}

void GameScene::keepHintOnScreen() {
    if (tutorialLabel == nullptr || !tutorialLabel->isVisible()) return;
    // The hint stands at its map point, but pushed back inside the safe area (and under the
    // HUD's top row) when the camera has that point near an edge.
    const ScreenFrame frame = ScreenFrame::current();
    const float hudRow = static_cast<float>(Constants::getOffset());
    const engine::Node* backing = tutorialLabel->getChildByName(hintBackingName);
    const engine::Node* outline = backing != nullptr ? backing : tutorialLabel;
    const engine::Rect box = outline->getBoundingBox();
    const engine::Node* parent = outline->getParent();
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    engine::Vec2 shift;
    if (low.x < frame.safe.getMinX()) {
        shift.x = frame.safe.getMinX() - low.x;
    } else if (high.x > frame.safe.getMaxX()) {
        shift.x = frame.safe.getMaxX() - high.x;
    }
    if (high.y > frame.safe.getMaxY() - hudRow) {
        shift.y = frame.safe.getMaxY() - hudRow - high.y;
    } else if (low.y < frame.safe.getMinY()) {
        shift.y = frame.safe.getMinY() - low.y;
    }
    if (shift.x == 0 && shift.y == 0) return;
    const engine::Vec2 from = gameLayer->convertToNodeSpace(low);
    const engine::Vec2 to = gameLayer->convertToNodeSpace(low + shift);
    tutorialLabel->setPosition(tutorialLabel->getPosition() + (to - from));
}
