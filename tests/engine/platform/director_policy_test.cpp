/*
 * Checks how the Director turns a frame size, a design size and a resolution policy into scales, a
 * visible size and a visible origin, and how it maps frame points to design coordinates. A table
 * of cases runs through one parameterised body, and separate tests cover resizing, point
 * conversion and rejected sizes. The Director is shared by the whole process, so each test resets
 * it before setting anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Director.h"

namespace {

using namespace engine;

// One row of the table: frame, design and policy go in, the other numbers are what must come out.
// The name becomes part of the test's name, so it has to be unique and may hold no spaces or
// punctuation.
struct PolicyCase {
    std::string name;
    Size frame;
    Size design;
    ResolutionPolicy policy;
    float scaleX, scaleY;
    Size visible;
    Vec2 origin;
};

class DesignResolution : public ::testing::TestWithParam<PolicyCase> {
protected:
    // Without the reset, the frame size and policy of the case before would still be in force when
    // this one starts.
    void SetUp() override { Director::getInstance().reset(); }
};

TEST_P(DesignResolution, ScaleVisibleSizeAndOrigin) {
    const PolicyCase& c = GetParam();
    Director& director = Director::getInstance();
    director.setFrameSize(c.frame);
    director.setDesignResolutionSize(c.design.width, c.design.height, c.policy);
    // The expected scales are rounded to four decimals (2.6667 stands for 8/3), which is why the
    // comparison allows 1e-4. Sizes and origins are compared more loosely, as 568.889 is rounded
    // too.
    EXPECT_NEAR(director.getScaleX(), c.scaleX, 1e-4f);
    EXPECT_NEAR(director.getScaleY(), c.scaleY, 1e-4f);
    EXPECT_NEAR(director.getVisibleSize().width, c.visible.width, 1e-2f);
    EXPECT_NEAR(director.getVisibleSize().height, c.visible.height, 1e-2f);
    EXPECT_NEAR(director.getVisibleOrigin().x, c.origin.x, 1e-2f);
    EXPECT_NEAR(director.getVisibleOrigin().y, c.origin.y, 1e-2f);
    // The visible area's corners are the frame's corners (or inside them when letter-boxed).
    const Vec2 bottomLeft = director.convertToGL(Vec2(0, c.frame.height));
    // With SHOW_ALL the 480 design units cover 480 * 2.25 = 1080 of the 1280 frame pixels. The 200
    // left over are bars, so the frame's corner lies outside the visible area and need not match
    // its origin.
    if (c.policy != ResolutionPolicy::SHOW_ALL) {
        EXPECT_NEAR(bottomLeft.x, c.origin.x, 1e-2f);
        EXPECT_NEAR(bottomLeft.y, c.origin.y, 1e-2f);
    }
}

// A 1280x720 frame over a 480x320 design gives ratios of 2.6667 across and 2.25 down. FIXED_WIDTH
// and FIXED_HEIGHT take the ratio of their own side, SHOW_ALL the smaller, NO_BORDER the larger,
// and EXACT_FIT keeps both. NO_BORDER then shows 720 / 2.6667 = 270 of the 320 units of height,
// and half of the hidden 50 lies below the view, hence the origin of 25.
INSTANTIATE_TEST_SUITE_P(Director, DesignResolution,
                         ::testing::Values(PolicyCase{"FixedHeightWidensOnAWideScreen",
                                                      {1280, 720},
                                                      {480, 320},
                                                      ResolutionPolicy::FIXED_HEIGHT,
                                                      2.25f,
                                                      2.25f,
                                                      {568.889f, 320},
                                                      {0, 0}},
                                           PolicyCase{"FixedHeightNarrowsOnATallScreen",
                                                      {768, 1024},
                                                      {480, 320},
                                                      ResolutionPolicy::FIXED_HEIGHT,
                                                      3.2f,
                                                      3.2f,
                                                      {240, 320},
                                                      {0, 0}},
                                           PolicyCase{"FixedWidthGrowsTaller",
                                                      {1280, 960},
                                                      {480, 320},
                                                      ResolutionPolicy::FIXED_WIDTH,
                                                      2.6667f,
                                                      2.6667f,
                                                      {480, 360},
                                                      {0, 0}},
                                           PolicyCase{"FixedWidthShrinksShorter",
                                                      {1280, 720},
                                                      {480, 320},
                                                      ResolutionPolicy::FIXED_WIDTH,
                                                      2.6667f,
                                                      2.6667f,
                                                      {480, 270},
                                                      {0, 0}},
                                           PolicyCase{"ShowAllLetterBoxes",
                                                      {1280, 720},
                                                      {480, 320},
                                                      ResolutionPolicy::SHOW_ALL,
                                                      2.25f,
                                                      2.25f,
                                                      {480, 320},
                                                      {0, 0}},
                                           PolicyCase{"ExactFitStretches",
                                                      {1280, 720},
                                                      {480, 320},
                                                      ResolutionPolicy::EXACT_FIT,
                                                      2.6667f,
                                                      2.25f,
                                                      {480, 320},
                                                      {0, 0}},
                                           PolicyCase{"NoBorderCropsTheLongerSide",
                                                      {1280, 720},
                                                      {480, 320},
                                                      ResolutionPolicy::NO_BORDER,
                                                      2.6667f,
                                                      2.6667f,
                                                      {480, 270},
                                                      {0, 25}}),
                         [](const auto& info) { return info.param.name; });

// Here the policy is set first and the frame changes afterwards, the reverse of the table's order,
// so the results must be worked out again on each frame change.
TEST(DesignResolutionFrame, ResizingTheFrameKeepsThePolicy) {
    Director& director = Director::getInstance();
    director.reset();
    director.setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    // The frame is as high as the design, so the scale is 1 and the visible width equals the
    // frame's width: 960 here, 320 after the next call.
    director.setFrameSize(Size(960, 320));
    EXPECT_FLOAT_EQ(director.getVisibleSize().width, 960);
    director.setFrameSize(Size(320, 320));
    EXPECT_FLOAT_EQ(director.getVisibleSize().width, 320);
    // The window size follows the widened or narrowed design area too, not the 480 that was passed
    // in.
    EXPECT_FLOAT_EQ(director.getWinSize().width, 320);
}

TEST(DesignResolutionFrame, ConvertToGLFlipsYAndScales) {
    Director& director = Director::getInstance();
    director.reset();
    director.setFrameSize(Size(960, 640));
    director.setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    // Frame points count y downwards from the top, design points upwards from the bottom, so the
    // top left corner lands at the full design height.
    EXPECT_EQ(director.convertToGL(Vec2(0, 0)), Vec2(0, 320));
    EXPECT_EQ(director.convertToGL(Vec2(960, 640)), Vec2(480, 0));
    // The scale is 2, so x is 480 / 2 = 240 and y is 320 - 160 / 2 = 240.
    EXPECT_EQ(director.convertToGL(Vec2(480, 160)), Vec2(240, 240));
}

TEST(DesignResolutionFrame, NonPositiveDesignSizesAreIgnored) {
    Director& director = Director::getInstance();
    director.reset();
    director.setDesignResolutionSize(0, 320, ResolutionPolicy::FIXED_HEIGHT);
    director.setDesignResolutionSize(480, -1, ResolutionPolicy::FIXED_WIDTH);
    // These are the values after a reset. Both calls named a policy other than SHOW_ALL, so
    // finding SHOW_ALL shows that a bad size drops the whole call and not just the size.
    EXPECT_EQ(director.getDesignResolutionSize(), Size(1280, 720));
    EXPECT_EQ(director.getResolutionPolicy(), ResolutionPolicy::SHOW_ALL);
}

}  // namespace
