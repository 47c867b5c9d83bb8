/*
 * Scrolls pairs of images sideways without end, each pair at its own speed. advance() turns a
 * velocity into a distance per group, move() wraps the running phase by the first image's width,
 * and place() sets both sprites from it. The second sprite is placed by the first one's width, so
 * the pair needs images of equal width.
 */
#include "engine/scene/ParallaxScroller.h"

#include <cmath>

#include "base/Autoreleased.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

ParallaxScroller* ParallaxScroller::create() {
    auto* scroller = new ParallaxScroller();
    return autoreleased(scroller, scroller->init());
}

void ParallaxScroller::addInfiniteScrollGroup(Sprite* first, Sprite* second, int z, const Vec2& ratio,
                                              const Vec2& startPosition, const Vec2& direction) {
    if (!first || !second) {
        log("parallax", "scroll group at z " + std::to_string(z) + " lacks an image; not added");
        return;
    }
    for (Sprite* sprite : {first, second}) {
        sprite->setAnchorPoint(Vec2::ZERO);
        addChild(sprite, z);
    }
    Group group;
    group.first = first;
    group.second = second;
    group.ratio = ratio;
    group.direction = direction;
    group.start = startPosition;
    _groups.push_back(group);
    place(_groups.back());
}

void ParallaxScroller::advance(const Vec2& velocity, float dt) {
    for (Group& group : _groups) {
        // Only the horizontal parts of velocity, ratio and direction count; the groups never move
        // vertically.
        move(group, velocity.x * POINTS_PER_UNIT * group.ratio.x * group.direction.x * dt);
        place(group);
    }
}

float ParallaxScroller::imageWidth(const Group& group) {
    return group.first->getContentSize().width * group.first->getScaleX();
}

// The phase stays in (-width, 0], so the first copy sits at or left of the start and the second
// right after it: together they always cover [start, start + width] whichever way they move.
void ParallaxScroller::move(Group& group, float distance) {
    group.offset += distance;
    group.phase += distance;
    const float width = imageWidth(group);
    // Without a width there is nothing to wrap by, and std::fmod by zero would turn the phase into
    // NaN.
    if (width <= 0) return;
    group.phase = std::fmod(group.phase, width);
    // std::fmod keeps the sign of the phase. With width 100, a phase of 130 becomes 30 and then
    // -70, so the copies sit at -70 and 30 from the start.
    if (group.phase > 0) group.phase -= width;
}

void ParallaxScroller::place(const Group& group) {
    const float x = group.start.x + group.phase;
    group.first->setPosition(x, group.start.y);
    group.second->setPosition(x + imageWidth(group), group.start.y);
}

}  // namespace engine
