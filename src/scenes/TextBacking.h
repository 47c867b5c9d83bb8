#pragma once

#include "engine/base/Color.h"

namespace engine {
class Node;
}  // namespace engine

// The menus' dark text stands over a busy, mostly mid-toned meadow; a light, half-clear veil
// under it keeps the scenery visible and the text readable.

// The veil's colour.
engine::Color4F textBackingColor();
// A veil under the node's whole content box, `pad` points wider on every side, drawn behind it
// as its child (so it shows and hides with it); nothing for a null node.
void addTextBacking(engine::Node* node, float pad);
