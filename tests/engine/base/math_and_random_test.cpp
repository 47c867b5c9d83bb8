/*
 * Checks the engine's basic maths, its seeded random numbers and its in-memory log. The random and
 * log tests work on global state, so they reseed or clear it before they rely on it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using namespace engine;

// Rotations go through sine and cosine in floats, so exact equality would fail on rounding.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// With y pointing up, a clockwise quarter turn takes the x axis to (0, -1).
TEST(AffineTransform, RotationIsClockwise) {
    expectNear(AffineTransform::rotation(90).apply(Vec2(1, 0)), Vec2(0, -1));
    expectNear(AffineTransform::rotation(90).apply(Vec2(0, 1)), Vec2(1, 0));
}

TEST(AffineTransform, ProductAppliesTheRightOperandFirst) {
    // The origin is moved to (1, 1) and then scaled to (2, 3); the opposite order would give (1,
    // 1).
    const AffineTransform moveThenScale = AffineTransform::scaling(2, 3) * AffineTransform::translation(1, 1);
    expectNear(moveThenScale.apply(Vec2(0, 0)), Vec2(2, 3));
}

TEST(AffineTransform, InverseUndoesACompositeTransform) {
    const AffineTransform t = AffineTransform::translation(5, -2) * AffineTransform::rotation(33) *
                              AffineTransform::scaling(-2, 0.5f);
    expectNear((t.inverse() * t).apply(Vec2(7, 11)), Vec2(7, 11));
    // A zero scale cannot be undone, so the inverse falls back to the identity instead of dividing
    // by zero.
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverse(), AffineTransform::identity());
}

TEST(AffineTransform, RectangleBoundsCoverTheTurnedCorners) {
    // The corners land at (0, 0), (1.414, -1.414), (2.828, 0) and (1.414, 1.414), which gives the
    // width and top below.
    const Rect bounds = AffineTransform::rotation(45).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(bounds.size.width, 2.8284f, 1e-3f);
    EXPECT_NEAR(bounds.getMinX(), 0, 1e-4f);
    EXPECT_NEAR(bounds.getMaxY(), 1.4142f, 1e-3f);
}

TEST(Random, FixedSeedRepeatsTheSequence) {
    Random::reseed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::next());
    Random::reseed(42);
    for (uint32_t value : first) EXPECT_EQ(Random::next(), value);
    // Without an argument the generator restarts from DEFAULT_SEED.
    Random::reseed();
    const uint32_t fromDefault = Random::next();
    Random::reseed(Random::DEFAULT_SEED);
    EXPECT_EQ(Random::next(), fromDefault);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::reseed();
    bool sawLow = false, sawHigh = false;
    // The fixed seed makes the 2000 draws repeatable, so the check for both ends cannot fail by
    // chance from run to run.
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::rangeInt(-2, 2);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 2);
        sawLow = sawLow || n == -2;
        sawHigh = sawHigh || n == 2;
        const float f = Random::nextFloat();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        const float m = Random::minusOneToOne();
        ASSERT_GE(m, -1.0f);
        ASSERT_LT(m, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh) << "both ends of an inclusive range come up";
    EXPECT_EQ(Random::rangeInt(7, 7), 7);
    // Bounds given in the wrong order are accepted and cover the same range.
    const int swapped = Random::rangeInt(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
    Random::rangeInt(INT32_MIN, INT32_MAX);  // the widest span must not overflow (UBSan watches)
}

TEST(Log, KeepsTheLatestLinesWithTheirTag) {
    clearLoggedLines();
    log("Sprite", "no sprite frame named 'x'");
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_EQ(loggedLines()[0], "Sprite: no sprite frame named 'x'");
    // Far more lines than the log keeps: the oldest must be dropped and the newest stay.
    for (int i = 0; i < 1000; ++i) log("flood", std::to_string(i));
    EXPECT_LE(loggedLines().size(), 256u);
    EXPECT_EQ(loggedLines().back(), "flood: 999");
    clearLoggedLines();
    EXPECT_TRUE(loggedLines().empty());
}

}  // namespace
