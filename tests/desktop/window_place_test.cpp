// The window's remembered place: kept in the store, and fitted to the displays at the next start.
#include <gtest/gtest.h>

#include "WindowPlace.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

using leapling::WindowPlace;

struct FitCase {
    const char* name;
    WindowPlace remembered;
    WindowPlace expected;
};

// GoogleTest finds this by its name and prints the case's name when a test fails, instead of the
// raw bytes of the struct.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

// Positions match when both are missing or when both are there with equal x and y. The presence
// check comes first, so an empty optional is not read.
bool same(const WindowPlace& a, const WindowPlace& b) {
    const bool positions =
        a.position.has_value() == b.position.has_value() &&
        (!a.position || (a.position->x == b.position->x && a.position->y == b.position->y));
    return a.width == b.width && a.height == b.height && positions && a.fullscreen == b.fullscreen;
}

class FitToDisplays : public testing::TestWithParam<FitCase> {};

// Two displays side by side: a laptop's 1366x728 (a panel takes 40) and a 1920x1080 one right of it.
const std::vector<SDL_Rect> DISPLAYS = {{0, 0, 1366, 728}, {1366, 0, 1920, 1080}};

TEST_P(FitToDisplays, KeepsTheWindowOnAndWithinADisplay) {
    const WindowPlace fitted = leapling::fitToDisplays(GetParam().remembered, DISPLAYS);
    EXPECT_TRUE(same(fitted, GetParam().expected))
        << fitted.width << "x" << fitted.height << " at "
        << (fitted.position ? std::to_string(fitted.position->x) + "," + std::to_string(fitted.position->y)
                            : "centre");
}

// The display under the remembered position sets the limits: 1600x900 would not fit the first one
// but keeps its size on the second. A window past the edge moves without shrinking, to 1366 + 1920
// - 1280 = 2006 and 1080 - 720 = 360. If the position lies on no display, it is dropped, and an
// empty position means centred. Without a position the first display counts, and the fullscreen
// flag is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToDisplays,
    testing::Values(
        FitCase{"FitsAsItIs", {800, 600, SDL_Point{100, 50}, false}, {800, 600, SDL_Point{100, 50}, false}},
        FitCase{"LargerThanTheFirstDisplayShrinks", {2560, 1440, {}, true}, {1366, 728, {}, true}},
        FitCase{"OnTheSecondDisplayKeepsItsSize",
                {1600, 900, SDL_Point{1500, 100}, false},
                {1600, 900, SDL_Point{1500, 100}, false}},
        FitCase{"ReachingPastTheEdgeMovesBack",
                {1280, 720, SDL_Point{2500, 700}, false},
                {1280, 720, SDL_Point{2006, 360}, false}},
        FitCase{"OnADisplayThatIsGoneIsCentred",
                {1280, 720, SDL_Point{5000, 3000}, false},
                {1280, 720, {}, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlaceStore, WhatIsSavedLoadsBackAndNonsenseGivesTheDefaults) {
    testing_support::TempDir dir;
    // A store in its own temporary directory starts empty, which the first check relies on.
    engine::SettingsStore store(dir.file("settings.db"));
    EXPECT_TRUE(same(leapling::loadWindowPlace(store), WindowPlace{})) << "nothing stored";
    // The negative x shows that the store keeps a place as it was; fitting it to the displays is a
    // separate step.
    const WindowPlace place{1024, 600, SDL_Point{-20, 40}, true};
    leapling::saveWindowPlace(store, place);
    EXPECT_TRUE(same(leapling::loadWindowPlace(store), place));
    // Both sizes are out of range and replace the saved 1024x600, so loading falls back to
    // 1280x720.
    store.setIntegerForKey("window_width", 0);
    store.setIntegerForKey("window_height", 90000);
    const WindowPlace loaded = leapling::loadWindowPlace(store);
    EXPECT_EQ(loaded.width, 1280);
    EXPECT_EQ(loaded.height, 720);
}

}  // namespace
