// Value, random and geometry helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
#include "util/Utility.h"

TEST(Utility, NumberToString) {
    EXPECT_EQ(Utility::numberToString(0), "0");
    EXPECT_EQ(Utility::numberToString(-7), "-7");
    EXPECT_EQ(Utility::numberToString(-15), "-15");
    // The magnitude of INT_MIN does not fit in an int, so a conversion that simply negates the
    // value first would overflow here.
    EXPECT_EQ(Utility::numberToString(INT_MIN), "-2147483648");
    EXPECT_EQ(Utility::numberToString(1000000), "1000000");
}

// Digits are read in pairs as red, green, blue, alpha, and pairs that are not there count as 0.
// "FFF" is FF = 255 and then a lone F = 15. In "FF00zz66" the bad pair also costs the valid one
// after it: alpha is 0, not 102.
TEST(Utility, ColourStrings) {
    struct Case {
        const char* text;
        engine::Color4B color;
    };
    const Case cases[] = {
        {"FF000066", {255, 0, 0, 102}}, {"000000FF", {0, 0, 0, 255}},
        {"ffffff", {255, 255, 255, 0}}, {"", {0, 0, 0, 0}},
        {"FFF", {255, 15, 0, 0}},       {"12ab34CD", {0x12, 0xab, 0x34, 0xcd}},
        {"zz", {0, 0, 0, 0}},           {"FF00zz66", {255, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Utility::colorConverter(c.text), c.color) << c.text;
    EXPECT_EQ(Utility::colorConverterFloat("FFFFFFFF"), engine::Color4F(1, 1, 1, 1));
    engine::Color4F crash = Utility::colorConverterFloat("FF000066");
    EXPECT_FLOAT_EQ(crash.r, 1);
    EXPECT_FLOAT_EQ(crash.g, 0);
    // Each channel is divided by 255: 0x66 is 102, and 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(crash.a, 0.4f);
}

// The sequence must start the same in every run, so it is checked in a freshly started copy of
// this program (a death test re-runs the binary), whatever other tests drew before.
TEST(UtilityDeathTest, RandomSequenceAfterStartUp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each result is the low bound plus the draw modulo the span, so 100 to 109 gives 100 + 4. The
    // draw 3071397075 is above INT_MAX and has to be reduced as unsigned; as a signed int its
    // remainder would be negative.
    auto firstDraws = [] {
        bool ok = Utility::randomValueBetween(0, 9) == 5;         // 1588437975 % 10
        ok = ok && Utility::randomValueBetween(3, 3) == 3;        // still advances
        ok = ok && Utility::randomValueBetween(0, 9) == 5;        // 3071397075 % 10
        ok = ok && Utility::randomValueBetween(100, 109) == 104;  // 1066942004 % 10
        // The lambda ends the process itself, and the exit code is the only thing that carries the
        // verdict back to the parent.
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(firstDraws(), testing::ExitedWithCode(0), "");
}

TEST(Utility, RandomValuesStayInRange) {
    for (int i = 0; i < 1000; ++i) {
        int value = Utility::randomValueBetween(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 4);
        int swapped = Utility::randomValueBetween(9, 2);  // bounds the wrong way round
        ASSERT_GE(swapped, 2);
        ASSERT_LE(swapped, 9);
    }
    // The whole int range has a span of 2^32, which wraps to 0: no division by zero.
    Utility::randomValueBetween(INT_MIN, INT_MAX);
}

TEST(Utility, Intersection) {
    EXPECT_EQ(Utility::calculateIntersection({0, 0, 10, 10}, {5, 5, 10, 10}), engine::Rect(5, 5, 5, 5));
    // Rectangles that do not meet are not reported as empty: the left edge is max(0, 20) = 20 and
    // the right one min(10, 30) = 10, so the width is -10. Callers must check the sign of the
    // size.
    EXPECT_EQ(Utility::calculateIntersection({0, 0, 10, 10}, {20, 0, 10, 10}), engine::Rect(20, 0, -10, 10));
    EXPECT_EQ(Utility::calculateIntersection({0, 0, 10, 10}, {2, 3, 4, 5}), engine::Rect(2, 3, 4, 5));
}

TEST(Utility, VelocityClampWithTileUnit64) {
    auto& director = engine::Director::getInstance();
    director.setFrameSize({960, 640});
    director.setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    // Horizontal speed is kept between 0 and three tile units (192), so there is no moving left,
    // and vertical speed within five units (320) either way.
    EXPECT_EQ(Utility::clampMovment({-10, 400}), engine::Vec2(0, 320));
    EXPECT_EQ(Utility::clampMovment({500, -100}), engine::Vec2(192, -100));
    EXPECT_EQ(Utility::clampMovment({50, -900}), engine::Vec2(50, -320));
}

TEST(Utility, CollisionBoxScalesOriginXAndWidth) {
    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 60});
    node->setPosition(100, 50);
    // The left edge moves from 100 to 120 and the width shrinks to 0.8 * 40 = 32, while y and
    // height stay as they are.
    EXPECT_EQ(Utility::getBoundingBox(node), engine::Rect(120, 50, 32, 60));
}
