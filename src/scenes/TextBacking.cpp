/*
 * Draws a translucent white rectangle as a child of a node, at z-order -1 so it lies behind the
 * text.
 */
#include "scenes/TextBacking.h"

#include "engine/scene/DrawNode.h"

engine::Color4F textBackingColor() { return {1, 1, 1, 0.6f}; }

void addTextBacking(engine::Node* node, float pad) {
    if (node == nullptr) return;
    // The size is read once, so set the node's content first.
    const engine::Size size = node->getContentSize();
    auto* backing = engine::DrawNode::create();
    backing->drawSolidRect(engine::Vec2(-pad, -pad), engine::Vec2(size.width + pad, size.height + pad),
                           textBackingColor());
    node->addChild(backing, -1);
}
