// The settings page's parts for a window shape: the heading over the column it names, the
// column and the credits clear of each other and of the back arrow.
#include <gtest/gtest.h>

#include "scenes/SettingsLayout.h"

TEST(SettingsLayout, TheHeadingStandsOverTheColumnAndNothingCoversTheBackArrow) {
    struct Shape {
        engine::Size visible;
        int unit;
    };
    const engine::Rect arrow(20, 0, 40, 40);
    for (const Shape& shape :
         {Shape{{1920, 1080}, 128}, Shape{{1280, 720}, 64}, Shape{{480, 320}, 32}, Shape{{345, 575}, 64}}) {
        SCOPED_TRACE(std::to_string(shape.visible.width) + " x " + std::to_string(shape.visible.height));
        const SettingsLayout layout = SettingsLayout::compute(shape.visible, shape.unit, 6, arrow);
        EXPECT_FLOAT_EQ(layout.heading.x, layout.column.getMidX());
        EXPECT_GT(layout.heading.y, layout.column.getMaxY());
        EXPECT_FALSE(layout.column.intersectsRect(layout.creditsFrame));
        EXPECT_FALSE(layout.column.intersectsRect(arrow));
        EXPECT_FALSE(layout.creditsFrame.intersectsRect(arrow));
    }
}
