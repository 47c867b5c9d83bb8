/*
 * Holds a node's placement and turns it into matrices and boxes. The setters only store values;
 * nothing is cached, so each query builds its transform afresh from the current fields.
 * getNodeToParentTransform() is the base: the world transform chains it up through the ancestors,
 * and the point conversions apply that chain or its inverse. The AR variants measure node points
 * from the anchor instead of the content box's corner.
 */
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setNormalizedPosition(const Vec2& fraction) {
    // The fraction is turned into points once, so a later change of parent or parent size does not
    // move the node. Without a parent the result is (0, 0).
    const Size parentSize = _parent ? _parent->getContentSize() : Size::ZERO;
    setPosition(Vec2(fraction.x * parentSize.width, fraction.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) { _contentSize = size; }
void Node::setScaleX(float sx) { _scaleX = sx; }
void Node::setScaleY(float sy) { _scaleY = sy; }
void Node::setRotation(float degrees) { _rotation = degrees; }
void Node::setFlippedX(bool flipped) { _flippedX = flipped; }
void Node::setFlippedY(bool flipped) { _flippedY = flipped; }

void Node::setAdditionalTransform(const AffineTransform* transform) {
    _hasAdditionalTransform = transform != nullptr;
    _additionalTransform = transform ? *transform : AffineTransform::identity();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // With the anchor ignored, position names the bottom-left corner; rotation and scale still
    // pivot about the anchor.
    const Vec2 pivot = _ignoreAnchorPointForPosition ? _position + anchor : _position;
    const float sx = _flippedX ? -_scaleX : _scaleX;
    const float sy = _flippedY ? -_scaleY : _scaleY;
    AffineTransform local = AffineTransform::scaling(sx, sy);
    if (_rotation != 0) local = AffineTransform::rotation(_rotation) * local;
    // The translation is chosen so that the anchor lands on the pivot after scaling and turning.
    // With anchor (50, 25), scale 2 and pivot (200, 100), tx = 200 - 100 = 100, and the anchor's x
    // maps to 2 * 50 + 100 = 200.
    local.tx = pivot.x - (local.a * anchor.x + local.c * anchor.y);
    local.ty = pivot.y - (local.b * anchor.x + local.d * anchor.y);
    // On the left, the additional transform acts last, in the parent's space.
    return _hasAdditionalTransform ? _additionalTransform * local : local;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform toWorld = getNodeToParentTransform();
    // Each ancestor multiplies from the left, as its transform must act after those of the nodes
    // below it.
    for (const Node* node = _parent; node; node = node->_parent)
        toWorld = node->getNodeToParentTransform() * toWorld;
    return toWorld;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    if (_rotation != 0 || _hasAdditionalTransform)
        return getNodeToParentTransform().apply(Rect(Vec2::ZERO, _contentSize));
    // Unturned, the box is asked for by every object against every tile near it each frame: the
    // same sums as the transform's, in plain floats, as a transform built in memory and read back
    // costs more than the arithmetic.
    const float w = _contentSize.width, h = _contentSize.height;
    const float ax = _anchorPoint.x * w, ay = _anchorPoint.y * h;
    const float px = _ignoreAnchorPointForPosition ? _position.x + ax : _position.x;
    const float py = _ignoreAnchorPointForPosition ? _position.y + ay : _position.y;
    const float sx = _flippedX ? -_scaleX : _scaleX;
    const float sy = _flippedY ? -_scaleY : _scaleY;
    // Stands for the b and c entries of an unturned matrix and for the box's origin.
    const float zero = 0;
    const float tx = px - (sx * ax + zero * ay);
    const float ty = py - (zero * ax + sy * ay);
    const float x0 = sx * zero + tx, x1 = sx * (zero + w) + tx;
    const float y0 = sy * zero + ty, y1 = sy * (zero + h) + ty;
    // A flip or negative scale swaps the edges. Width 10, anchor 0.5, position 100 and a flip give
    // tx = 105, x0 = 105 and x1 = 95, so the box starts at 95 and is 10 wide.
    const float minX = std::min(x0, x1), minY = std::min(y0, y1);
    return {minX, minY, std::max(x0, x1) - minX, std::max(y0, y1) - minY};
}

}  // namespace engine
