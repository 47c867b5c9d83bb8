/*
 * Works out how opaque and how tinted each node appears by multiplying its own value with what the
 * parent passes down. Setters store the node's own value and recompute from the parent's displayed
 * one; the update methods then carry the result through the whole subtree.
 */
#include "engine/scene/Node.h"

namespace engine {

namespace {

// The division drops the fraction: 128 and 128 give 16384 / 255 = 64, while 255 leaves the other
// factor unchanged.
uint8_t multiply(uint8_t lhs, uint8_t rhs) { return static_cast<uint8_t>(lhs * rhs / 255); }

}  // namespace

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    updateDisplayedOpacity(_parent && _parent->_cascadeOpacity ? _parent->_displayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    _color = color;
    updateDisplayedColor(_parent && _parent->_cascadeColor ? _parent->_displayedColor : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    // Setting the same value again recomputes the subtree, so children gain or lose this node's
    // share at once.
    setOpacity(_opacity);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    setColor(_color);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = multiply(_opacity, parentOpacity);
    const uint8_t passed = _cascadeOpacity ? _displayedOpacity : 255;
    for (Node* child : _children) child->updateDisplayedOpacity(passed);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = {multiply(_color.r, parentColor.r), multiply(_color.g, parentColor.g),
                       multiply(_color.b, parentColor.b)};
    const Color3B passed = _cascadeColor ? _displayedColor : Color3B::WHITE;
    for (Node* child : _children) child->updateDisplayedColor(passed);
}

}  // namespace engine
