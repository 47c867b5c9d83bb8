// Labels, buttons, audio switches and crash clouds built by Utility, on real engine nodes.
#include <gtest/gtest.h>

#include <set>

#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progress/Gamedata.h"
#include "support/TestSupport.h"
#include "ui/AudioSwitches.h"
#include "util/Utility.h"

namespace {

// The label tests load this file directly, and the button test expects the font that
// addLabelButton picks for itself to have the same path, so both need it installed.
const std::string FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class UiBuilders : public testing::Test {
protected:
    // Sends everything saved to a throwaway store and points file lookups at the util fixtures
    // before a test touches Gamedata or GameConfig. The frames are registered by hand, so no image
    // files are needed for them.
    void SetUp() override {
        engine::SettingsStore::setPath(data.file("settings.db"));
        engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("util")});
        for (const char* name :
             {"music_on.png", "music_off.png", "fx_on.png", "fx_off.png", "ig_crashcloud1.png",
              "ig_crashcloud2.png", "ig_crashcloud3.png", "ig_crashcloud4.png"}) {
            addFrame(name);
        }
    }
    // Gives each name a texture and a frame of its own, 4 x 4 = 16 white pixels. The images look
    // the same, so the tests tell them apart by frame pointer.
    static void addFrame(const std::string& name) {
        engine::Texture* texture =
            engine::Texture::createFromPixels(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, {0, 0, 4, 4}), name);
    }
    // A visible size of 1024 x 576 with a tile unit of 128 / contentScale.
    static void screen(float contentScale) {
        // Frame and design size are equal, so the window itself adds no scaling and only the
        // content scale changes the tile unit: 128 / 2 gives 64, and 128 / 2.03 = 63.05 gives 63.
        auto& director = engine::Director::getInstance();
        director.setFrameSize({1024, 576});
        director.setDesignResolutionSize(1024, 576, engine::ResolutionPolicy::FIXED_HEIGHT);
        director.setContentScaleFactor(contentScale);
    }
    // Finds which audio image an item shows by comparing its frame pointer with the cached ones.
    // The normal image must be a Sprite, because the cast is not checked.
    static std::string frameOf(engine::MenuItemSprite* item) {
        auto* sprite = static_cast<engine::Sprite*>(item->getNormalImage());
        for (const char* name : {"music_on.png", "music_off.png", "fx_on.png", "fx_off.png"}) {
            if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name) ==
                sprite->getSpriteFrame()) {
                return name;
            }
        }
        return "";
    }

    // GoogleTest builds a new fixture for each test, so each one has its own folder and no saved
    // switch carries over to the next.
    testing_support::TempDir data;
};

}  // namespace

TEST_F(UiBuilders, LabelsAreAnchoredBottomLeftWithTheirColour) {
    engine::Label* red = Utility::addLabel("Hi", FONT, 20, "FF0000", {10, 20});
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->getTextColor(), engine::Color4B(255, 0, 0, 0));  // six digits: alpha 0
    EXPECT_EQ(red->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(red->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(red->getFontSize(), 20);
    // The overload that takes a ready colour keeps its alpha, and a label without a given position
    // lands at the origin.
    engine::Label* plain = Utility::addLabel("Hi", FONT, 12, engine::Color4B(1, 2, 3, 4));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(plain->getTextColor(), engine::Color4B(1, 2, 3, 4));
    // A font that cannot be loaded gives null instead of a label, so callers have to check the
    // result.
    EXPECT_EQ(Utility::addLabel("Hi", "/no/such/font.ttf", 12, "FFFFFFFF"), nullptr);
}

TEST_F(UiBuilders, LabelButtonUsesButtonFontAtThreeQuartersOfTheUnitAndTheTextColour) {
    screen(2);  // tile unit 64
    engine::MenuItemLabel* button = Utility::addLabelButton("Play", {30, 40}, [](engine::Ref*) {});
    ASSERT_NE(button, nullptr);
    auto* label = static_cast<engine::Label*>(button->getLabel());
    // Three quarters of the tile unit: 64 * 3 / 4 = 48.
    EXPECT_EQ(label->getFontSize(), 48);
    EXPECT_EQ(label->getFontFile(), FONT);
    EXPECT_EQ(button->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(button->getColor(), (engine::Color3B{0, 255, 0}));
}

TEST_F(UiBuilders, AudioSwitchesStandAtTheRightEdgeAndShowTheSavedState) {
    screen(2);
    GameConfig::getInstance();
    // Only music is turned off. The effects switch must still show its "on" image below, which
    // proves that the two switches read separate settings and that effects start enabled in an
    // empty store.
    Gamedata::getInstance().setMusicEnabled(false);
    engine::MenuItemSprite* music = addMusicSwitch([](engine::Ref*) {});
    engine::MenuItemSprite* fx = addFxSwitch([](engine::Ref*) {});
    ASSERT_NE(music, nullptr);
    ASSERT_NE(fx, nullptr);
    // One tile unit in from the right edge, 1024 - 64 = 960, and half a unit below the middle of
    // the height, 288 - 32 = 256. The effects switch mirrors it above the middle at 288 + 32 =
    // 320.
    EXPECT_EQ(music->getPosition(), engine::Vec2(960, 256));
    EXPECT_EQ(fx->getPosition(), engine::Vec2(960, 320));
    EXPECT_EQ(frameOf(music), "music_off.png");
    EXPECT_EQ(frameOf(fx), "fx_on.png");

    screen(2.03f);  // tile unit 63: half of it rounds down to 31
    // The odd unit pins the rounding: half of 63 counts as 31 both below and above the middle,
    // giving y = 257 and y = 319. An empty callback is accepted too.
    EXPECT_EQ(addMusicSwitch({})->getPosition(), engine::Vec2(1024 - 63, 288 - 31));
    EXPECT_EQ(addFxSwitch({})->getPosition(), engine::Vec2(1024 - 63, 288 + 31));
}

TEST_F(UiBuilders, SpriteButtonsNeedTheirFrame) {
    engine::MenuItemSprite* button = Utility::addSpriteButton("fx_on.png", {5, 6}, {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(Utility::addSpriteButton("no_such_frame.png", {5, 6}, {}), nullptr);
    // A null item passes through as null, so a failed build reaches the caller. The type is
    // spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Utility::addButton<engine::MenuItem>(nullptr, {1, 1}), nullptr);
}

TEST_F(UiBuilders, CrashCloudsUseAllFourImagesAndStartHidden) {
    std::set<engine::SpriteFrame*> frames;
    // Enough clouds for each image to turn up: with an even random pick, 40 draws would miss one
    // of the four only about 4 times in 100,000.
    for (int i = 0; i < 40; ++i) {
        engine::Sprite* cloud = Utility::createCrashCloud();
        ASSERT_NE(cloud, nullptr);
        EXPECT_FALSE(cloud->isVisible());
        EXPECT_EQ(cloud->getLocalZOrder(), 10);
        // The set drops repeated pointers, so its size at the end is the number of different
        // images used.
        frames.insert(cloud->getSpriteFrame());
    }
    EXPECT_EQ(frames.size(), 4u);
}
