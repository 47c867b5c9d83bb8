/*
 * Moves menu pages and level information by running a MoveTo action on a node, with distances
 * based on the visible size. The page methods go through slidePage, which either jumps or animates
 * over 0.8 seconds; fadeIn and fadeOut differ only in the vertical direction. The level
 * information methods read a separate setting and move their two nodes themselves, sideways or by
 * a vertical slide of the first one.
 */
#include "util/UiAnimations.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

// The slides of the interface. Style 1 in the configuration animates them; any other style puts
// the nodes at their end positions at once (the level information still drops vertically).

namespace {

engine::Size visibleSize() { return engine::Director::getInstance().getVisibleSize(); }

void moveIn(engine::Node* node, float seconds, const engine::Vec2& target) {
    node->runAction(engine::Sequence::create({engine::MoveTo::create(seconds, target)}));
}

// One node of a page change: shown, started at `start` when animated, and brought to `target`.
void slidePage(engine::Node* node, const engine::Vec2& start, float targetY, bool animated) {
    if (node == nullptr) return;
    // The target keeps the node's present x, so it must be read before the node is put at `start`,
    // which may have another x.
    const engine::Vec2 target(node->getPositionX(), targetY);
    node->setVisible(true);
    if (!animated) {
        node->setPosition(target);
        return;
    }
    node->setPosition(start);
    moveIn(node, 0.8f, target);
}

bool pagesAnimated() { return GameConfig::getInstance().getMainSceneAnimation() == 1; }
bool levelInfoAnimated() { return GameConfig::getInstance().getLevelInfoPopupType() == 1; }

}  // namespace

void UiAnimations::sceneTransition(engine::Scene* scene) {
    engine::Director::getInstance().replaceScene(scene, 0.2f);
}

void UiAnimations::levelinfoFadeInAnimation(engine::Node* first, engine::Node* second) {
    const engine::Size vs = visibleSize();
    if (levelInfoAnimated()) {
        const float unit = static_cast<float>(Constants::getOffset());
        // Only x changes. With a width of 480 and a unit of 32 the first node goes to x 176; a
        // second node 200 wide goes to 140.
        moveIn(first, 1.0f, engine::Vec2(vs.width / 2 - 2 * unit, first->getPositionY()));
        moveIn(second, 1.0f,
               engine::Vec2(vs.width / 2 - second->getContentSize().width / 2, second->getPositionY()));
        return;
    }
    // The node's own place is the end of the drop, so it is saved before the node is lifted to the
    // top edge.
    const engine::Vec2 p = first->getPosition();
    first->setPosition(p.x, vs.height);
    second->setVisible(true);
    moveIn(first, 1.0f, p);
}

void UiAnimations::levelInfoFadeOutAnimation(engine::Node* first, engine::Node* second) {
    const engine::Size vs = visibleSize();
    if (levelInfoAnimated()) {
        moveIn(first, 1.0f, engine::Vec2(vs.width, first->getPositionY()));
        moveIn(second, 1.5f, engine::Vec2(-vs.width, second->getPositionY()));
        return;
    }
    second->setVisible(true);
    moveIn(first, 1.5f, engine::Vec2(first->getPositionX(), -vs.height));
}

void UiAnimations::fadeIn(engine::Node* leaving, engine::Node* entering) {
    const float h = visibleSize().height;
    const bool animated = pagesAnimated();
    // The null check stands here as well as in slidePage because the start point reads entering's
    // x before that call.
    if (entering != nullptr) slidePage(entering, engine::Vec2(entering->getPositionX(), h), 0, animated);
    slidePage(leaving, engine::Vec2::ZERO, -h, animated);
}

void UiAnimations::fadeOut(engine::Node* leaving, engine::Node* entering) {
    const float h = visibleSize().height;
    const bool animated = pagesAnimated();
    if (entering != nullptr) slidePage(entering, engine::Vec2(entering->getPositionX(), -h), 0, animated);
    slidePage(leaving, engine::Vec2::ZERO, h, animated);
}
