/*
 * Checks that a scroller moves pairs of images by velocity and ratio and wraps them so that no gap
 * opens. The tests call advance() directly with frames of 1/60 s instead of stepping the scene,
 * and read the result back through getGroups().
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/scene/ParallaxScroller.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::ParallaxScroller;
using engine::Sprite;
using engine::Vec2;

// Only the width matters to the scrolling, so the height is fixed at 8 and the vector holds width
// * 8 pixels.
Sprite* imageOfWidth(int width) {
    auto* texture =
        engine::Texture::createFromPixels(width, 8, std::vector<uint32_t>(width * 8, 0xFFFFFFFFu));
    return Sprite::createWithTexture(texture);
}

class ParallaxTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        scroller = ParallaxScroller::create();
        scene->addChild(scroller);
    }

    // Splits the time into 60 equal calls per second, so the expected distances are sums of many
    // small moves, as in a real frame loop.
    void advanceSeconds(Vec2 velocity, int seconds) {
        for (int i = 0; i < seconds * 60; ++i) scroller->advance(velocity, 1.0f / 60);
    }

    ParallaxScroller* scroller = nullptr;
};

TEST_F(ParallaxTest, LayersMoveByVelocityTimes32TimesRatioPerSecond) {
    const float ratios[] = {0.1f, 0.5f, 1.0f};
    for (float ratio : ratios) {
        scroller->addInfiniteScrollGroup(imageOfWidth(1000), imageOfWidth(1000), -3, Vec2(ratio, 0),
                                         Vec2(0, 0), Vec2(1, 0));
    }
    advanceSeconds(Vec2(-10, 0), 1);

    // Velocity 10 times 32 times the ratio, for one second: 10 * 32 * 0.1 = 32. The images are
    // 1000 wide, more than the longest move of 320, so no pair wraps and the position equals the
    // offset.
    const float expected[] = {32, 160, 320};
    for (size_t i = 0; i < 3; ++i) {
        const auto& group = scroller->getGroups()[i];
        EXPECT_NEAR(group.offset, -expected[i], 1e-3) << "ratio " << ratios[i];
        EXPECT_NEAR(group.first->getPositionX(), -expected[i], 1e-3) << "ratio " << ratios[i];
    }
}

TEST_F(ParallaxTest, PairWrapsWithoutAGapInEitherDirection) {
    constexpr float WIDTH = 100, START = 40;
    for (float velocity : {-10.0f, 10.0f, -3.7f}) {
        // A fresh scroller for each velocity, so no run inherits an offset. It never joins the
        // scene, as advance() is called by hand.
        auto* probe = ParallaxScroller::create();
        probe->addInfiniteScrollGroup(imageOfWidth(100), imageOfWidth(100), 0, Vec2(1, 0), Vec2(START, 5),
                                      Vec2(1, 0));
        const auto& group = probe->getGroups().front();
        // At velocity 10 a frame moves 10 * 32 / 60, about 5.3 units, so 600 frames cover 3200
        // units and wrap a 100 wide pair many times.
        for (int frame = 0; frame < 600; ++frame) {
            probe->advance(Vec2(velocity, 0), 1.0f / 60);
            const float first = group.first->getPositionX();
            ASSERT_NEAR(group.second->getPositionX() - first, WIDTH, 1e-3) << "velocity " << velocity;
            // The pair has to cover x 40 to 140. The first image may therefore sit anywhere above
            // -60 and up to 40: further right uncovers the left edge, further left uncovers the
            // right one.
            ASSERT_LE(first, START + 1e-3) << "a gap opened at the left, velocity " << velocity;
            ASSERT_GT(first, START - WIDTH - 1e-3) << "a gap opened at the right, velocity " << velocity;
            ASSERT_EQ(group.first->getPositionY(), 5);
        }
    }
}

TEST_F(ParallaxTest, GroupsKeepTheirOwnZOrderAndStart) {
    scroller->addInfiniteScrollGroup(imageOfWidth(50), imageOfWidth(50), -5, Vec2(0.1f, 0), Vec2(0, 10),
                                     Vec2(1, 0));
    scroller->addInfiniteScrollGroup(imageOfWidth(80), imageOfWidth(80), -3, Vec2(1, 0), Vec2(20, 30),
                                     Vec2(1, 0));
    const auto& groups = scroller->getGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first->getLocalZOrder(), -5);
    EXPECT_EQ(groups[0].second->getLocalZOrder(), -5);
    EXPECT_EQ(groups[1].first->getLocalZOrder(), -3);
    EXPECT_EQ(groups[0].first->getPosition(), Vec2(0, 10));
    // The second image starts one image width after the first: 0 + 50 here and 20 + 80 = 100 in
    // the other group.
    EXPECT_EQ(groups[0].second->getPosition(), Vec2(50, 10));
    EXPECT_EQ(groups[1].first->getPosition(), Vec2(20, 30));
    EXPECT_EQ(groups[1].second->getPosition(), Vec2(100, 30));
}

TEST_F(ParallaxTest, MissingImageAddsNoGroup) {
    engine::clearLoggedLines();
    // One missing image is enough to refuse the whole pair, with a single log line.
    scroller->addInfiniteScrollGroup(imageOfWidth(50), nullptr, -4, Vec2(1, 0), Vec2(), Vec2(1, 0));
    EXPECT_TRUE(scroller->getGroups().empty());
    EXPECT_EQ(engine::loggedLines().size(), 1u);
    // Advancing with no groups must simply return.
    scroller->advance(Vec2(-10, 0), 1.0f / 60);
}

}  // namespace
