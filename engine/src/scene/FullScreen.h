#pragma once

#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace engine {

// Scenes and layers cover the visible area: their position names the bottom-left corner, and
// scaling or rotating them pivots about their centre.
inline void fillVisibleArea(Node& node) {
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setIgnoreAnchorPointForPosition(true);
    node.setContentSize(Director::getInstance().getVisibleSize());
}

}  // namespace engine
