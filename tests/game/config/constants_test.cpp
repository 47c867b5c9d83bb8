// The tile unit by visible width and content scale, and the fixed vocabulary.
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Director.h"
#include "support/TestSupport.h"

namespace {

// A screen whose visible width in points is exactly `width`.
void visibleWidth(float width, float contentScale = 1) {
    auto& director = engine::Director::getInstance();
    director.setFrameSize({width, 300});
    director.setDesignResolutionSize(width, 300, engine::ResolutionPolicy::FIXED_HEIGHT);
    director.setContentScaleFactor(contentScale);
}

}  // namespace

TEST(Constants, TileUnitByVisibleWidth) {
    struct Case {
        float width;
        float scale;
        int unit;
    };
    const Case cases[] = {
        {320, 1, 32},   {480, 1, 32},  {481, 1, 64}, {960, 1, 64}, {961, 1, 128},
        {1728, 1, 128}, {1728, 2, 64}, {480, 2, 16}, {960, 2, 32}, {961, 3, 42},
    };
    for (const Case& c : cases) {
        visibleWidth(c.width, c.scale);
        ASSERT_EQ(engine::Director::getInstance().getVisibleSize().width, c.width);
        EXPECT_EQ(Constants::getOffset(), c.unit) << c.width << " points at scale " << c.scale;
    }
}

TEST(Constants, VocabularyAndResourceNames) {
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("config/full")});
    Constants& constants = Constants::getInstance();
    EXPECT_EQ(constants.getTileSizeIdentifier(), "");
    EXPECT_EQ(constants.buttonFont, "fonts/button.ttf");
    EXPECT_EQ(constants.musicOnButtonSprite, "music_on.png");
    EXPECT_EQ(constants.fxOnButtonSprite, "");  // the configuration lacks it
    EXPECT_EQ(constants.playerCashKey, " player_cash");
    EXPECT_EQ(constants.audioFileExtension, ".mp3");
    constants.setTileSizeIdentifier("medium");
    EXPECT_EQ(constants.getTileSizeIdentifier(), "medium");
}
