// The shake: smooth bounded noise, and a jitter that never moves the node.
#include <cmath>

#include "engine/scene/Node.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "level/Shake.h"

// Checks the noise on its own as a pure function, then the action that uses it on a running
// level's object layer. The jitter shows only in the layer's transform, so position and transform
// are compared separately.
TEST(ShakeNoise, IsZeroAtTheOriginBoundedAndContinuous) {
    EXPECT_EQ(Shake::noise(0, 0), 0.0f);
    // The path follows y = 7 + 0.5x from x = -3, where y is 5.5, to x = 7 after 2000 steps of
    // 0.005.
    float previous = Shake::noise(-3.0f, 7.0f - 1.5f);
    for (int i = 1; i <= 2000; ++i) {
        const float x = -3.0f + 0.005f * static_cast<float>(i);
        const float value = Shake::noise(x, 7.0f + 0.5f * x);
        EXPECT_LE(std::fabs(value), 1.0f);
        EXPECT_LT(std::fabs(value - previous), 0.1f) << x;
        previous = value;
    }
}

TEST(ShakeNoise, ThePermutationRepeatsAPermutationOfAllBytes) {
    int seen[256] = {};
    for (int i = 0; i < 256; ++i) {
        ++seen[Shake::perm[i]];
        // The second half of the table repeats the first, so an index up to 511 needs no wrapping.
        EXPECT_EQ(Shake::perm[i], Shake::perm[i + 256]);
    }
    for (int count : seen) EXPECT_EQ(count, 1);
}

using ShakeTest = LevelHarness;

TEST_F(ShakeTest, TheLayerJittersInPlaceAndEndsExactlyWhereItWas) {
    ASSERT_NE(start(), nullptr);
    engine::Node* layer = scene->getGameLayer();
    step(5);
    const engine::Vec2 position = layer->getPosition();
    const engine::AffineTransform still = layer->getNodeToParentTransform();
    // At 60 frames a second 0.1 s is six frames, so the five below fall within the shake.
    layer->runAction(Shake::create(0.1f, 3, 3));
    bool moved = false;
    for (int frame = 0; frame < 5; ++frame) {
        step(1);
        EXPECT_EQ(layer->getPosition(), position);
        moved = moved || !(layer->getNodeToParentTransform() == still);
    }
    EXPECT_TRUE(moved);
    step(10);
    EXPECT_EQ(layer->getPosition(), position);
    EXPECT_EQ(layer->getNodeToParentTransform(), still);
}
