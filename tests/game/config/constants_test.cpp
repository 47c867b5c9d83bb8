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

// Fixed height on a screen wider than the folder's art: the visible width grows with the aspect,
// but the art (and so the unit) is that of the chosen folder.
TEST(Constants, TileUnitFollowsTheChosenFolder) {
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("config/full")});
    struct Case {
        const char* folder;
        float width;
        int unit;
        float scale = 1;
    };
    const Case cases[] = {
        {"small", 569, 32},       // 16:9 at 320 points high
        {"large", 2275, 128},     // 16:9 at 1280 points high
        {"large", 2275, 64, 2},   // the same folder at a new content scale
        {"unlisted", 569, 64},    // a folder the configuration does not know: the visible width
        {"unlisted", 1000, 128},  // ... which follows the window
        {"", 961, 128},
    };
    for (const Case& c : cases) {
        // Set only when it changes, so that a unit kept for the folder meets the next case.
        if (Constants::getInstance().getTileSizeIdentifier() != c.folder)
            Constants::getInstance().setTileSizeIdentifier(c.folder);
        visibleWidth(c.width, c.scale);
        EXPECT_EQ(Constants::getOffset(), c.unit) << c.folder << " at " << c.width << " points";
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
