// The program in a real X window (under Xvfb, see CMakeLists.txt; skipped elsewhere): the window's
// mode and size outlive the run, and nothing is printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "e2e/RunLeapling.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

TEST(RealProgram, FullscreenIsRestoredAtTheNextStartAndTheWindowSizeIsKept) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "x11") GTEST_SKIP() << "needs an X display (run under Xvfb)";
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const auto stored = [&data] {
        engine::SettingsStore store(data.file("settings.db"));
        return std::to_string(store.getIntegerForKey("window_width")) + "x" +
               std::to_string(store.getIntegerForKey("window_height")) +
               (store.getBoolForKey("window_fullscreen") ? " fullscreen" : " windowed");
    };
    ASSERT_EQ(
        testing_support::runLeapling({"--window", "640x480", "--frames", "20", "--data-dir", dir}).exitCode,
        0);
    EXPECT_EQ(stored(), "640x480 windowed");
    ASSERT_EQ(testing_support::runLeapling({"--fullscreen", "--frames", "20", "--data-dir", dir}).exitCode,
              0);
    EXPECT_EQ(stored(), "640x480 fullscreen") << "the size to come back to is the window's own";
    // Without the option, the start restores fullscreen: a windowed start would store "windowed".
    ASSERT_EQ(testing_support::runLeapling({"--frames", "20", "--data-dir", dir}).exitCode, 0);
    EXPECT_EQ(stored(), "640x480 fullscreen");
}

}  // namespace
