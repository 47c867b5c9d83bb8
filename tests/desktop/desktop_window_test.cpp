// The window's icon: the shipped one loads quietly, a missing one is no fault, and a broken
// one is named in one log line without taking the window down.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DesktopWindow.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

const std::string kShippedIcon = std::string(LEAPLING_RESOURCES) + "/icons/leapling-256.png";

// Each test gets a real 64 by 64 window and its own SDL video start, with setIcon's log lines as
// the thing observed.
class WindowIcon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        std::string error;
        window = leapling::DesktopWindow::open({64, 64}, error);
        ASSERT_NE(window, nullptr) << error;
        // Whatever opening the window logged is dropped, so the tests count only lines from
        // setIcon.
        engine::clearLoggedLines();
    }
    void TearDown() override {
        // The window and then the pooled engine objects go while SDL is still running; SDL_Quit
        // comes last.
        window.reset();
        engine::AutoreleasePool::drain();
        SDL_Quit();
    }

    std::unique_ptr<leapling::DesktopWindow> window;
    TempDir dir;
};

TEST_F(WindowIcon, ShippedAndMissingIconsLogNothing) {
    // A missing icon is silent too, so without this check the test would pass with no icon loaded
    // at all.
    ASSERT_TRUE(std::filesystem::is_regular_file(kShippedIcon));
    window->setIcon(kShippedIcon);
    window->setIcon(dir.file("no-such-icon.png"));
    window->setIcon(dir.path().string());  // a folder where the file should be
    // front() is read only when the expectation fails, and then there is a line.
    EXPECT_TRUE(engine::loggedLines().empty()) << engine::loggedLines().front();
}

TEST_F(WindowIcon, BrokenIconsAreNamedInOneLineEach) {
    const std::string png = readFile(kShippedIcon);
    // Makes the 100-byte piece a real truncation.
    ASSERT_GT(png.size(), 100u);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"truncated.png", png.substr(0, 100)},
        {"text.png", "not an image\n"},
        {"empty.png", ""},
    };
    for (const auto& c : cases) {
        engine::clearLoggedLines();
        const std::string file = dir.file(c.name);
        writeFile(file, c.bytes);
        window->setIcon(file);
        // ASSERT, because the next line reads element 0.
        ASSERT_EQ(engine::loggedLines().size(), 1u) << c.name;
        EXPECT_NE(engine::loggedLines()[0].find(file), std::string::npos) << engine::loggedLines()[0];
    }
}

}  // namespace
