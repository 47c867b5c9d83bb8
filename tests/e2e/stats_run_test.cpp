// `leapling --stats` writes the run's frame statistics when the run ends.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

TEST(FrameStats, HeadlessRunWritesThemAtExit) {
    testing_support::TempDir dir;
    // The script saves two screenshots, at 3 and 8, both within the 12 frames of the run, so that
    // both are taken before it ends.
    testing_support::writeFile(dir.file("run.txt"), "3 screenshot " + dir.file("a.png") + "\n8 screenshot " +
                                                        dir.file("b.png") + "\n");
    const auto result = testing_support::runLeapling({"--headless", "--demo", "--frames", "12", "--script",
                                                      dir.file("run.txt"), "--data-dir", dir.file("data"),
                                                      "--stats", dir.file("stats.json")});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    rapidjson::Document json;
    // If the file is missing or malformed the document stays null, which the IsObject check below
    // catches before any member is read.
    json.Parse(testing_support::readFile(dir.file("stats.json")).c_str());
    ASSERT_TRUE(json.IsObject()) << testing_support::readFile(dir.file("stats.json"));
    // The 12 steps match --frames 12, while the 2 presented frames match the script's two
    // screenshots.
    EXPECT_EQ(json["steps"].GetInt(), 12);
    EXPECT_EQ(json["frames_presented"].GetInt(), 2);  // headless runs draw only what they save
}

}  // namespace
