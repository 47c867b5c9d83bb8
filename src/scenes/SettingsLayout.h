#pragma once

#include "engine/base/Geometry.h"

// Where the parts of the settings page stand, for a visible area and tile unit: the heading on
// top, the labelled column of settings and the credits' frame side by side on a wide screen, one
// above the other on a tall one, both clear of the back arrow in the lower left corner.
struct SettingsLayout {
    engine::Vec2 heading;       // the heading's middle
    engine::Rect column;        // the labelled rows, as tall as they are
    engine::Rect page;          // where a page replacing the column (the controls) may stand
    engine::Rect creditsFrame;  // the scrolling credits, clipped to it
    float rowHeight = 0;
    float fontSize = 0;  // of labels and buttons

    // `rows`: how many rows the column holds; `backArrow`: the back arrow's box.
    static SettingsLayout compute(const engine::Size& visible, int unit, int rows,
                                  const engine::Rect& backArrow);
};
