#include "scenes/SettingsLayout.h"

#include <algorithm>

SettingsLayout SettingsLayout::compute(const engine::Size& visible, int tileUnit, int rows,
                                       const engine::Rect& backArrow) {
    const float unit = static_cast<float>(tileUnit);
    const float margin = 0.25f * unit;
    SettingsLayout layout;
    const float headingHeight = 0.9f * unit;
    layout.heading = engine::Vec2(visible.width / 2, visible.height - margin - headingHeight / 2);
    const float top = visible.height - margin - headingHeight;
    // Nothing stands left of the arrow's right edge below its top.
    const float arrowRight = backArrow.getMaxX() + margin;
    const float arrowTop = backArrow.getMaxY() + margin;
    const bool wide = visible.width >= 1.2f * visible.height;
    if (wide) {
        const float columnLeft = arrowRight;
        const float split = 0.58f * visible.width;
        layout.column = engine::Rect(columnLeft, margin, split - columnLeft - margin, top - 2 * margin);
        layout.creditsFrame =
            engine::Rect(split + margin, margin, visible.width - split - 2 * margin, top - 2 * margin);
    } else {
        const float columnBottom = 0.45f * visible.height;
        layout.column =
            engine::Rect(margin, columnBottom, visible.width - 2 * margin, top - columnBottom - margin);
        const float frameLeft = arrowRight;
        layout.creditsFrame =
            engine::Rect(frameLeft, margin, visible.width - frameLeft - margin, columnBottom - 2 * margin);
        // A frame that would be a sliver beside the arrow goes above the arrow instead.
        if (layout.creditsFrame.size.width < 0.5f * visible.width)
            layout.creditsFrame =
                engine::Rect(margin, arrowTop, visible.width - 2 * margin, columnBottom - arrowTop - margin);
    }
    layout.page = layout.column;
    const float count = static_cast<float>(std::max(rows, 1));
    layout.rowHeight = std::min(0.8f * unit, layout.column.size.height / (count + 0.3f));
    layout.fontSize = std::max(12.0f, std::min(unit / 3, 0.5f * layout.rowHeight));
    const float used = (count + 0.3f) * layout.rowHeight;
    layout.column.origin.y = layout.column.getMaxY() - used;
    layout.column.size.height = used;
    // Rows that end above the back arrow may use the width left of it too.
    if (layout.column.getMinY() > arrowTop) {
        layout.column.size.width += layout.column.getMinX() - margin;
        layout.column.origin.x = margin;
    }
    // Over the column it names, which is the page's middle only on a tall screen.
    layout.heading.x = layout.column.getMidX();
    return layout;
}
