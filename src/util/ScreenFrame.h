#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

// Where the menus, the popups and the HUD may put things: the visible area less a safe margin on
// every side, so nothing touches or crosses an edge, and how much to shrink art that was laid out
// for a landscape screen when the window is narrower (down to a tall portrait window).
struct ScreenFrame {
    engine::Size visible;
    engine::Rect safe;  // the visible area less `margin` on every side
    float margin = 0;
    // 1 on screens at least 4:3 wide; the width over the 4:3 width on narrower ones.
    float narrowScale = 1;

    static ScreenFrame current();

    // The largest scale, at most 1, at which `size` fits into `box`.
    static float fitScale(const engine::Size& size, const engine::Size& box);

    // A node that shows children laid out for the whole visible area pulled in by the margin
    // towards `corner` (fractions of the visible size: (1, 1) the top-right corner, (0.5, 0) the
    // middle of the bottom edge) and shrunk by `scale` about that corner. Children keep their
    // coordinates; only the group moves and scales.
    engine::Node* cornerGroup(const engine::Vec2& corner, float scale) const;
};
