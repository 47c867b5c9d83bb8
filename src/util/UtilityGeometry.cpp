// Overlaps, speed caps and collision boxes.
#include <algorithm>

#include "config/Constants.h"
#include "engine/scene/Node.h"
#include "util/Utility.h"

namespace {

// Takes the bounds in either order, since std::clamp is undefined when low is above high.
float clampBetween(float value, int bound1, int bound2) {
    auto [low, high] = std::minmax(bound1, bound2);
    return std::clamp(value, static_cast<float>(low), static_cast<float>(high));
}

}  // namespace

engine::Rect Utility::calculateIntersection(const engine::Rect& a, const engine::Rect& b) {
    float x = std::max(a.getMinX(), b.getMinX());
    float y = std::max(a.getMinY(), b.getMinY());
    // Spans 0 to 10 and 6 to 20 give x 6 and width 4; spans 0 to 10 and 15 to 20 give x 15 and
    // width -5.
    float width = std::min(a.getMaxX(), b.getMaxX()) - x;
    float height = std::min(a.getMaxY(), b.getMaxY()) - y;
    return {x, y, width, height};
}

engine::Vec2 Utility::clampMovment(const engine::Vec2& velocity) {
    // With a unit of 32, (200, -200) becomes (96, -160).
    float x = clampBetween(velocity.x, 0, 3 * Constants::getOffset());
    float y = clampBetween(velocity.y, -5 * Constants::getOffset(), 5 * Constants::getOffset());
    return {x, y};
}

engine::Rect Utility::getBoundingBox(const engine::Node* node) {
    if (!node) return engine::Rect::ZERO;
    engine::Rect box = node->getBoundingBox();
    // An x of 100 and a width of 50 become 120 and 40; y and height stay.
    box.origin.x = static_cast<float>(static_cast<double>(box.origin.x) * 1.2);
    box.size.width = static_cast<float>(static_cast<double>(box.size.width) * 0.8);
    return box;
}
