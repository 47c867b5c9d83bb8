// The launch sequence on a real director, and the background and foreground handlers.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApplication.h"
#include "config/Constants.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WindowTitle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

// Each test gets a fresh application and its own settings file, but the director, file utilities
// and audio engine are shared singletons. What a test needs from those has to be set before the
// launch.
class Launch : public testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::setPath(data.file("settings.db"));
        engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("app/launch")});
    }
    // The frame size must be in place first, because the launch picks the image folder and design
    // resolution from it. Returns whether the launch was accepted.
    bool launchOn(float width, float height) {
        engine::Director::getInstance().setFrameSize({width, height});
        return application.applicationDidFinishLaunching();
    }
    // Finds an exact request anywhere in the log; it says nothing about order or how often it was
    // made.
    bool logged(const std::string& request) {
        const auto& log = engine::AudioEngine::getInstance().getRequestLog();
        return std::find(log.begin(), log.end(), request) != log.end();
    }

    // Declared before the application, so it is destroyed after it.
    testing_support::TempDir data;
    GameApplication application;
};

}  // namespace

TEST_F(Launch, LandscapeScreenOf1280x720TakesTheLargeFolder) {
    ASSERT_TRUE(launchOn(1280, 720));
    auto& director = engine::Director::getInstance();
    // 1728 x 1152 with a fixed height: the director widens the width to the screen's aspect.
    EXPECT_EQ(director.getDesignResolutionSize().height, 1152);
    EXPECT_EQ(director.getResolutionPolicy(), engine::ResolutionPolicy::FIXED_HEIGHT);
    // The interval is compared exactly, so the expected value takes the same route from float to
    // double; a plain double literal would differ in the last digits.
    EXPECT_EQ(director.getAnimationInterval(), static_cast<double>(0.016666668f));
    EXPECT_EQ(engine::FileUtils::getInstance().getSearchResolutionsOrder().back(), "img/large/");
    EXPECT_EQ(Constants::getInstance().getTileSizeIdentifier(), "large");
    EXPECT_EQ(engine::getWindowTitle(), "Leapling!");
    EXPECT_NE(director.getRunningScene(), nullptr);
    EXPECT_TRUE(application.getLaunchError().empty());
}

TEST_F(Launch, ScreenOf1024x600TakesTheMediumFolder) {
    ASSERT_TRUE(launchOn(1024, 600));
    EXPECT_EQ(engine::Director::getInstance().getDesignResolutionSize().height, 576);
    // The plain path is still tried first.
    const auto& order = engine::FileUtils::getInstance().getSearchResolutionsOrder();
    // Asserted because front() and back() would be undefined on an empty list.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front(), "");
    EXPECT_EQ(order.back(), "img/medium/");
    EXPECT_EQ(Constants::getInstance().getTileSizeIdentifier(), "medium");
}

TEST_F(Launch, NoSpriteResolutionRefusesTheLaunchWithTheReason) {
    // Replaces the search path from SetUp before anything is launched, so the configuration with
    // no resolutions is the one read.
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("app/no_resolutions")});
    EXPECT_FALSE(launchOn(1280, 720));
    EXPECT_EQ(application.getLaunchError(),
              "json/gameconfig.json: sprite_resolution: no usable entry (the list is empty)");
}

TEST_F(Launch, BackgroundStopsTheLoopAndPausesMusicForegroundUndoesIt) {
    ASSERT_TRUE(launchOn(1280, 720));
    auto& director = engine::Director::getInstance();
    // A child with the level tag that is not a level must be left alone.
    engine::Node* notALevel = engine::Node::create();
    // The handlers look for the level by this tag, so a plain node carrying it shows that a
    // matching tag alone is not taken for a level.
    notALevel->setTag(998);
    director.getRunningScene()->addChild(notALevel);
    // Drops the requests made during the launch, so that those found below come from the two
    // handlers.
    engine::AudioEngine::getInstance().clearRequestLog();

    application.applicationDidEnterBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(logged("pauseMusic"));
    // The log is not cleared between the handlers; its absence here proves that the later
    // "resumeMusic" comes from the foreground one.
    EXPECT_FALSE(logged("resumeMusic"));

    application.applicationWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_TRUE(logged("resumeMusic"));
}
