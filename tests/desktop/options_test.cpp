// The command line of the launcher.
#include <gtest/gtest.h>

#include "Options.h"

namespace {

// A value may follow an equals sign or be the next argument. Of "PT_br" only "pt" is kept. Zero
// frames is a real limit, while no option leaves the limit empty. A value given to a plain flag
// and "5x" as a number are errors.
TEST(LauncherOptions, ValuesAreParsedInBothSpellings) {
    const auto parsed = leapling::parseOptions({"--window=640x480", "--level", "2:3", "--lang", "PT_br",
                                                "--frames=0", "--headless", "--report", "r.json"});
    ASSERT_EQ(parsed.error, "");
    const leapling::LauncherOptions& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.launch.world, 2);
    EXPECT_EQ(o.launch.level, 3);
    EXPECT_EQ(o.launch.language, "pt");
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.launch.headless);
    EXPECT_EQ(o.report, "r.json");
    EXPECT_FALSE(leapling::parseOptions({}).options.frames.has_value());
    EXPECT_NE(leapling::parseOptions({"--headless=yes"}).error, "");
    EXPECT_NE(leapling::parseOptions({"--frames", "5x"}).error, "");
}

}  // namespace
