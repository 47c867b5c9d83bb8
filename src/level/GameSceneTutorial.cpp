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
    // A quarter unit, but never below what reads on a small phone (a quarter of the small
    // images' unit is 8 points).
    hintFontSize = std::max(static_cast<float>(Constants::getOffset() / 4), smallestHintFont);
    // Holds the hints' labels in the object layer's draw order where they were always drawn: under
    // the objects placed after it.
    hintLayer = engine::Node::create();
    gameLayer->addChild(hintLayer, 2);
}

// Every hint's labels are made now, hidden, so that a hint appearing only shows one: rendering its
// text and panel while the level runs would allocate in the frame step.
void GameScene::prepareHints() {
    if (tileMap == nullptr) return;
    const engine::TileMapObjectGroup* group =
        tileMap->getObjectGroup(Constants::getInstance().infoObjectsName);
    if (group == nullptr) return;
    const float widest = 0.45f * engine::Director::getInstance().getVisibleSize().width;
    const auto makeLabel = [this, widest](const std::string& text) {
        HintLabel hint{Utility::addLabel(text, Constants::getInstance().subtitleFont, hintFontSize,
                                         engine::Color4B(255, 255, 255, 255)),
                       text};
        if (hint.label == nullptr) return hint;
        hint.label->setAlignment(engine::TextHAlignment::CENTER);
        hint.label->setVisible(false);
        hint.label->setCascadeOpacityEnabled(true);
        hintLayer->addChild(hint.label);
        layOutHint(hint, widest);
        return hint;
    };
    for (const engine::ValueMap& object : group->getObjects()) {
        // An object without its place or text cannot be shown; the content check names it.
        if (object.count("x") == 0 || object.count("y") == 0) continue;
        const std::string key = hintKey(object);
        if (key.empty()) continue;
        PreparedHint hint{engine::valueAsInt(object, "x"),
                          engine::valueAsInt(object, "y"),
                          makeLabel(Localization::getLocalizedString(key)),
                          {}};
        // Without its font the level simply shows no hints.
        if (hint.plain.label == nullptr) return;
        const std::string keys = key + keysWording;
        const std::string keysText = Localization::getLocalizedString(keys);
        if (keysText != keys) hint.keys = makeLabel(keysText);
        hints.push_back(hint);
    }
    if (!hints.empty()) tutorialLabel = hints.front().plain.label;
}

void GameScene::layOutHint(HintLabel& hint, float widest) {
    Utility::setTextWithin(hint.label, hint.text, widest);
    backHint(hint.label);
    hint.widest = widest;
}

void GameScene::hideTutorial() {
    if (tutorialLabel == nullptr) return;
    tutorialLabel->stopAllActions();
    tutorialLabel->setVisible(false);
}

// A visible label is the whole state: while one hint shows, no other starts. Of the hints in range
// the last in map order is the one shown.
void GameScene::updateTutorial() {
    if (hints.empty() || player == nullptr || tutorialLabel->isVisible()) return;
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    const float playerX = player->getPositionX();
    PreparedHint* shown = nullptr;
    for (PreparedHint& hint : hints) {
        const float x = static_cast<float>(hint.x) * scale;
        if (playerX - hintDistance < x && x < playerX + hintDistance) shown = &hint;
    }
    if (shown == nullptr) return;
    const bool keys =
        shown->keys.label != nullptr && !engine::EventDispatcher::getInstance().wasLastInputTouch();
    HintLabel& hint = keys ? shown->keys : shown->plain;
    // Laid out again only when the screen changed width since.
    const float widest = 0.45f * engine::Director::getInstance().getVisibleSize().width;
    if (hint.widest != widest) layOutHint(hint, widest);
    // The blink fades from where the last hint's fade left off, as one label shared by all did.
    hint.label->setOpacity(tutorialLabel->getOpacity());
    tutorialLabel = hint.label;
    tutorialLabel->stopAllActions();
    tutorialLabel->setVisible(true);
    tutorialLabel->setPosition(static_cast<float>(shown->x) * scale, static_cast<float>(shown->y) * scale);
    tutorialLabel->runAction(AnimationHelper::blinkAnimation());
    tutorialLabel->runAction(hintLifetime());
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
