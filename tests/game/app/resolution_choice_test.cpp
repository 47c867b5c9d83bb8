// The design resolution and image folder chosen for a screen.
#include <gtest/gtest.h>

#include "app/ResolutionChoice.h"

namespace {

// Widths ascend here, so the first entry that is large enough is also the smallest one. The cases
// that test file order and the last-entry fallback bring their own lists.
const std::vector<SpriteResolutionConfig> THREE = {
    {"small", {480, 320}}, {"medium", {960, 640}}, {"large", {1920, 1280}}};

}  // namespace

// For 1280 x 720, medium reaches 960 x 1.2 = 1152 and falls short, so large is taken. The limit is
// inclusive: 1152 still gets medium and 1153 does not. If no entry reaches the screen, the last in
// the list is used, whatever its size.
TEST(ResolutionChoice, FirstEntryWhoseLengthTimesOnePointTwoReachesTheScreen) {
    using Policy = engine::ResolutionPolicy;
    struct Case {
        const char* name;
        std::vector<SpriteResolutionConfig> entries;
        std::string orientation;
        engine::Size screen;
        std::string folder;
        Policy policy;
    };
    // Only the exact text "portrait" selects portrait. "Portrait" on a 720 x 1280 screen is judged
    // by the width of 720: small reaches 576, medium 1152, so medium wins, where true portrait
    // compares 1280 and gets large.
    const Case cases[] = {
        {"1280 x 720", THREE, "landscape", {1280, 720}, "large", Policy::FIXED_HEIGHT},
        {"1024 x 600", THREE, "landscape", {1024, 600}, "medium", Policy::FIXED_HEIGHT},
        {"exactly 1.2 times medium", THREE, "landscape", {1152, 700}, "medium", Policy::FIXED_HEIGHT},
        {"just past medium", THREE, "landscape", {1153, 700}, "large", Policy::FIXED_HEIGHT},
        {"all too small takes the last", THREE, "landscape", {4000, 2000}, "large", Policy::FIXED_HEIGHT},
        {"file order, not sorted",
         {{"large", {1920, 1280}}, {"small", {480, 320}}},
         "landscape",
         {400, 300},
         "large",
         Policy::FIXED_HEIGHT},
        {"last, not largest",
         {{"medium", {960, 640}}, {"small", {480, 320}}},
         "landscape",
         {4000, 2000},
         "small",
         Policy::FIXED_HEIGHT},
        {"portrait uses the height", THREE, "portrait", {720, 1280}, "large", Policy::FIXED_WIDTH},
        {"capital P is landscape", THREE, "Portrait", {720, 1280}, "medium", Policy::FIXED_HEIGHT},
        {"trailing blank is landscape", THREE, "portrait ", {720, 1280}, "medium", Policy::FIXED_HEIGHT},
    };
    for (const Case& c : cases) {
        ResolutionChoice choice = chooseResolution(c.entries, c.orientation, c.screen);
        EXPECT_EQ(choice.folder, c.folder) << c.name;
        EXPECT_EQ(choice.policy, c.policy) << c.name;
    }
}

TEST(ResolutionChoice, TheChosenEntrysSizeAndAnEmptyList) {
    ResolutionChoice large = chooseResolution(THREE, "landscape", {1280, 720});
    EXPECT_EQ(large.size, engine::Size(1920, 1280));
    // An empty list is answered with a zero size and an empty folder instead of a failure, so a
    // caller has to check for that before using the choice.
    ResolutionChoice none = chooseResolution({}, "landscape", {1280, 720});
    EXPECT_EQ(none.size, engine::Size(0, 0));
    EXPECT_EQ(none.folder, "");
}
