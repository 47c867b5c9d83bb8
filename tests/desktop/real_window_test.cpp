// The window and the mixer as a player meets them: a real X window (the test runs under Xvfb, see
// CMakeLists.txt; elsewhere it is skipped) and SDL_mixer's own levels.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "DesktopWindow.h"
#include "SdlInput.h"
#include "audio/Volumes.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WindowMode.h"
#include "support/TestSupport.h"

namespace {

SDL_Event key(Uint32 type, SDL_Scancode place) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.keysym.scancode = place;
    return event;
}

// Lets the X server and SDL agree on what the window now is.
void settle() {
    for (int i = 0; i < 20; ++i) {
        SDL_PumpEvents();
        SDL_Delay(10);
    }
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (!driver || std::string(driver) != "x11") GTEST_SKIP() << "needs an X display (run under Xvfb)";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    }
};

TEST_F(RealWindow, F11SwitchesFullscreenAndTheNextStartComesBackTheSame) {
    testing_support::TempDir data;
    engine::SettingsStore::setPath(data.file("settings.db"));
    std::string error;
    {
        auto window = leapling::DesktopWindow::open({800, 600, SDL_Point{40, 30}, false}, error);
        ASSERT_NE(window, nullptr) << error;
        leapling::SdlInput input;
        std::vector<leapling::InputEvent> out;
        input.translate(key(SDL_KEYDOWN, SDL_SCANCODE_F11), out);
        input.translate(key(SDL_KEYUP, SDL_SCANCODE_F11), out);
        settle();
        EXPECT_TRUE(out.empty());
        EXPECT_TRUE(window->isFullscreen());
        EXPECT_TRUE(engine::isFullscreen());
        SDL_DisplayMode display;
        ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
        int w = 0, h = 0;
        SDL_GetWindowSize(window->sdlWindow(), &w, &h);
        EXPECT_EQ(w, display.w);
        EXPECT_EQ(h, display.h);
        // What the game keeps at its end: fullscreen, and the window's own size to come back to.
        const leapling::WindowPlace place = window->place();
        EXPECT_TRUE(place.fullscreen);
        EXPECT_EQ(place.width, 800);
        EXPECT_EQ(place.height, 600);
        leapling::saveWindowPlace(engine::SettingsStore::getInstance(), place);
    }
    EXPECT_FALSE(engine::canSwitchFullscreen()) << "no window, nothing to switch";
    auto again =
        leapling::DesktopWindow::open(leapling::loadWindowPlace(engine::SettingsStore::getInstance()), error);
    ASSERT_NE(again, nullptr) << error;
    settle();
    EXPECT_TRUE(again->isFullscreen());
    engine::setFullscreen(false);  // as the settings page does
    settle();
    int w = 0, h = 0;
    SDL_GetWindowSize(again->sdlWindow(), &w, &h);
    EXPECT_FALSE(again->isFullscreen());
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
}

TEST_F(RealWindow, ARememberedSizeLargerThanTheDisplayIsClamped) {
    std::string error;
    auto window = leapling::DesktopWindow::open({8000, 6000, {}, false}, error);
    ASSERT_NE(window, nullptr) << error;
    settle();
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->sdlWindow(), &w, &h);
    EXPECT_LE(w, usable.w);
    EXPECT_LE(h, usable.h);
}

// The dummy audio driver runs the real mixer: its levels are what a player would hear.
TEST(MixerLevels, TheVolumesOfTheSettingsAreTheMixersAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // never a real sound card, whoever runs the test
    ASSERT_TRUE(engine::AudioEngine::getInstance().init());
    setMusicVolumePercent(30);
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);  // 0.3 of 128, rounded
    setMusicVolumePercent(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    setMusicVolumePercent(100);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    engine::AudioEngine::getInstance().shutdown();
}

}  // namespace
