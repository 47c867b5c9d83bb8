// The parallax background and the weather. World 0 of the presentation fixture has three
// images with ratios 0.1, 0.5 and 1.0 and levels with "snow", "rain", "Snow" and no particle;
// world 1 has three images but two ratios.
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/ParallaxScroller.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/level/LevelHarness.h"
#include "game/level/PresentationContent.h"
#include "level/BackgroundNode.h"
#include "level/GameScene.h"

namespace {

// Checks the image layers and weather of BackgroundNode, alone and inside a running level. The
// fixture class replaces the harness's search paths, so the normal set-up loads the presentation
// content. Tests of structure build a node directly and look at its scroller groups and children;
// tests of movement start a level and step frames. The constants here are level numbers in world
// 0, one for each particle name the tests need.
constexpr int SNOW = 0, RAIN = 1, CAPITAL_SNOW = 2, CLEAR = 3;

class BackgroundTest : public LevelHarness {
protected:
    std::vector<std::string> searchPaths() const override { return presentationSearchPaths(); }

    // Looks through the direct children only and returns null when none is a particle system,
    // which the tests use as the sign for clear weather.
    static engine::ParticleSystem* weather(const BackgroundNode* background) {
        engine::ParticleSystem* found = nullptr;
        for (engine::Node* child : background->getChildren()) {
            if (auto* effect = dynamic_cast<engine::ParticleSystem*>(child)) found = effect;
        }
        return found;
    }
    // The director at a screen whose width gives the wanted tile unit at content scale 1, with
    // the image folder start-up chooses for it (the folder sets the unit).
    static void screenOfWidth(float width) {
        // Keeps the 3:2 shape, so 480 becomes 480 x 320 and 960 becomes 960 x 640. The size and
        // the identifier below belong together; a node has to be created after both to get the new
        // unit.
        engine::Director::getInstance().setDesignResolutionSize(width, width * 2 / 3,
                                                                engine::ResolutionPolicy::FIXED_HEIGHT);
        Constants::getInstance().setTileSizeIdentifier(width <= 480   ? "small"
                                                       : width <= 960 ? "medium"
                                                                      : "large");
    }
};

}  // namespace

TEST_F(BackgroundTest, ThreeImagesStackFromFarAtMinusFiveToNearAtMinusThree) {
    BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(0, CLEAR);
    ASSERT_NE(background, nullptr);
    const std::vector<engine::ParallaxScroller::Group>& groups = background->getParallaxNode()->getGroups();
    ASSERT_EQ(groups.size(), 3u);
    const int z[] = {-5, -4, -3};
    const float ratio[] = {0.1f, 0.5f, 1.0f};
    for (size_t i = 0; i < groups.size(); ++i) {
        // A group holds two nodes that share one ratio, and both must lie at the same depth.
        EXPECT_EQ(groups[i].first->getLocalZOrder(), z[i]);
        EXPECT_EQ(groups[i].second->getLocalZOrder(), z[i]);
        EXPECT_FLOAT_EQ(groups[i].ratio.x, ratio[i]);
        EXPECT_FLOAT_EQ(groups[i].direction.x, 1);
    }
    EXPECT_EQ(weather(background), nullptr);
}

TEST_F(BackgroundTest, OneSecondOfPlayMovesEachLayerByItsRatio) {
    GameScene* level = start(0, CLEAR);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->getBackground(), nullptr);
    EXPECT_EQ(level->getBackground()->getLocalZOrder(), -5);
    // Sixty frames of 1/60 s make one second, which the next check confirms before distances are
    // compared.
    step(60);
    ASSERT_NEAR(level->getElapsedTime(), 1.0, 1e-3);
    const std::vector<engine::ParallaxScroller::Group>& groups =
        level->getBackground()->getParallaxNode()->getGroups();
    ASSERT_EQ(groups.size(), 3u);
    // In full, 10 * 32 = 320 points, times 0.1, 0.5 and 1.0. The tolerance below allows for
    // rounding summed over sixty steps.
    const float moved[] = {-32, -160, -320};  // 10 units * 32 points * ratio, leftwards
    for (size_t i = 0; i < groups.size(); ++i) EXPECT_NEAR(groups[i].offset, moved[i], 0.05f) << i;
}

TEST_F(BackgroundTest, APausedLevelDoesNotScroll) {
    GameScene* level = start(0, CLEAR);
    ASSERT_NE(level, nullptr);
    // Paused before the first frame is stepped, so the offsets have to stay at exactly their
    // starting 0.
    level->menuPauseCallback(nullptr);
    step(30);
    for (const auto& group : level->getBackground()->getParallaxNode()->getGroups()) {
        EXPECT_FLOAT_EQ(group.offset, 0);
    }
}

TEST_F(BackgroundTest, MoreImagesThanRatiosKeepsTheImagesWithARatioAndSaysSoOnce) {
    // Clears earlier lines so that the reports counted at the end come from this one node.
    engine::clearLoggedLines();
    BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(1, 0);
    ASSERT_NE(background, nullptr);
    const auto& groups = background->getParallaxNode()->getGroups();
    ASSERT_EQ(groups.size(), 2u);
    // Depths are fixed at the near end: the last image lies at -3 and the others count back from
    // it. Two groups therefore begin at -4, where three begin at -5.
    EXPECT_EQ(groups[0].first->getLocalZOrder(), -4);
    EXPECT_EQ(groups[1].first->getLocalZOrder(), -3);
    EXPECT_FLOAT_EQ(groups[1].ratio.x, 0.4f);
    int reports = 0;
    for (const std::string& line : engine::loggedLines()) {
        // Searches inside the line, as the message need not stand at its start. The line must also
        // name the file to correct.
        if (line.find("more parallax images (3) than ratios (2)") != std::string::npos) {
            EXPECT_NE(line.find("json/worlds.json"), std::string::npos) << line;
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1);
}

TEST_F(BackgroundTest, TheMenuBackgroundUsesItsFixedRatios) {
    BackgroundNode* background = BackgroundNode::createWithBackgrounds();
    ASSERT_NE(background, nullptr);
    const auto& groups = background->getParallaxNode()->getGroups();
    ASSERT_EQ(groups.size(), 4u);
    const float ratio[] = {0.05f, 0.1f, 0.1f, 0.05f};
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_FLOAT_EQ(groups[i].ratio.x, ratio[i]);
        // Four layers fill -6 to -3. The cast comes before the subtraction because i is unsigned
        // and 0 - 6 would wrap round.
        EXPECT_EQ(groups[i].first->getLocalZOrder(), static_cast<int>(i) - 6);
    }
    EXPECT_EQ(weather(background), nullptr);
}

TEST_F(BackgroundTest, SnowScalesInWholeStepsOfTheTileUnit) {
    const std::pair<float, float> cases[] = {{480, 0}, {960, 1}, {1920, 2}};  // units 32, 64, 128
    // The scales match whole-number division of the unit by 64: 32 gives 0, 64 gives 1 and 128
    // gives 2. At the smallest size the effect still exists, at scale 0.
    for (const auto& [width, scale] : cases) {
        screenOfWidth(width);
        BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(0, SNOW);
        engine::ParticleSystem* snow = weather(background);
        ASSERT_NE(snow, nullptr) << width;
        EXPECT_FLOAT_EQ(snow->getScale(), scale) << width;
        // The speed stays 40 at each size; of the two values checked, only the scale follows the
        // unit.
        EXPECT_FLOAT_EQ(snow->getSpeed(), 40);
    }
}

TEST_F(BackgroundTest, RainIsTheSnowPresetRetunedAtAFractionalScale) {
    screenOfWidth(960);
    engine::ParticleSystem* rain = weather(BackgroundNode::createWithWorldAndLevelId(0, RAIN));
    ASSERT_NE(rain, nullptr);
    // At this width the unit is 64, and 64 / 120 is about 0.533. Whole-number division as for snow
    // would give 0 here.
    EXPECT_NEAR(rain->getScale(), 64.0f / 120.0f, 1e-5);
    EXPECT_FLOAT_EQ(rain->getEmissionRate(), 255);
    EXPECT_FLOAT_EQ(rain->getSpeed(), 40);
    EXPECT_FLOAT_EQ(rain->getStartSize(), 2);
    EXPECT_EQ(rain->getStartColor(), engine::Color4F(0.9333f, 0.9333f, 0.6667f, 1.0f));
}

TEST_F(BackgroundTest, OnlyTheExactNamesBringWeather) {
    // "Snow" with a capital is not "snow", so it brings no more weather than a level without a
    // particle.
    for (int level : {CAPITAL_SNOW, CLEAR}) {
        BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(0, level);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(weather(background), nullptr) << level;
        EXPECT_EQ(background->getChildrenCount(), 1u) << level;  // the scroller alone
    }
}

TEST_F(BackgroundTest, AWorldOrLevelOutsideTheCatalogueGivesAnEmptyBackground) {
    GameConfig& config = GameConfig::getInstance();
    const int worlds = config.getWorldCount();
    // The pairs are a world past the end, a negative world, and a missing level in a world that
    // exists. Each still yields a node.
    for (const auto& [world, level] : {std::pair{5, 0}, std::pair{-1, 0}, std::pair{0, 9}}) {
        BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(world, level);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(weather(background), nullptr);
    }
    // getWorldConfig adds a world when asked for a missing one, so the background must check the
    // range before it looks one up.
    EXPECT_EQ(config.getWorldCount(), worlds);  // the catalogue gained no empty world
}
