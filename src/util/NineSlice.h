#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// One small framed picture stretched to frame any size: cut into thirds both ways, the corners
// stay as drawn, the edges stretch along their side and the middle both ways. The node's content
// size is `size`, anchored at its centre. A frame that is missing gives null; a frame rotated in
// its sheet is stretched whole.
engine::Node* createNineSlice(const std::string& frameName, const engine::Size& size);
