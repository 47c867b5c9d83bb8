/*
 * Keeps a list of rectangles and paints them anew on every draw() call in the order they were
 * added, so later shapes cover earlier ones. The stored colours stay as given; the node's
 * displayed colour and opacity are multiplied in while drawing, so a new tint or fade needs no
 * shape to be added again. Shapes stay until clear().
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "base/Autoreleased.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The corners may come in any order: (10, 2) and (4, 8) give origin (4, 2) and size 6 by 6.
Rect normalised(const Vec2& corner, const Vec2& opposite) {
    const float minX = std::min(corner.x, opposite.x), minY = std::min(corner.y, opposite.y);
    return {minX, minY, std::max(corner.x, opposite.x) - minX, std::max(corner.y, opposite.y) - minY};
}

uint8_t channel(float value, uint8_t displayed) {
    // Written so that NaN lands on 0: casting it to a byte would be undefined.
    const float clamped = value > 0 ? std::min(value, 1.0f) : 0.0f;
    // Adding 0.5 makes the cast round to nearest: 0.5 of 255 is 127.5 and becomes 128.
    return static_cast<uint8_t>(clamped * static_cast<float>(displayed) + 0.5f);
}

}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    return autoreleased(node, node->init());
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    _shapes.push_back({normalised(origin, destination), color, true});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    _shapes.push_back({normalised(origin, destination), color, false});
}

void DrawNode::clear() { _shapes.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Color3B tint = getDisplayedColor();
    const uint8_t opacity = getDisplayedOpacity();
    for (const Shape& shape : _shapes) {
        const Color4B color(channel(shape.color.r, tint.r), channel(shape.color.g, tint.g),
                            channel(shape.color.b, tint.b), channel(shape.color.a, opacity));
        const Rect& r = shape.rect;
        if (shape.filled) {
            renderer.drawSolidRect(r, toWorld, color);
            continue;
        }
        // An outline is four one-point bars inside the rectangle.
        const float line = std::min({1.0f, r.size.width, r.size.height});
        // The bar thickness shrinks with a thin rectangle (a height of 0.5 gives bars of 0.5), so
        // no bar sticks out of it.
        renderer.drawSolidRect(Rect(r.getMinX(), r.getMinY(), r.size.width, line), toWorld, color);
        renderer.drawSolidRect(Rect(r.getMinX(), r.getMaxY() - line, r.size.width, line), toWorld, color);
        renderer.drawSolidRect(Rect(r.getMinX(), r.getMinY(), line, r.size.height), toWorld, color);
        renderer.drawSolidRect(Rect(r.getMaxX() - line, r.getMinY(), line, r.size.height), toWorld, color);
    }
}

}  // namespace engine
