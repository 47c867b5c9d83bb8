/*
 * Runs the built program with whole command lines through runLeapling and judges it by its exit
 * code, its output and the files it leaves behind. Three tables of rows (bad options, short runs,
 * bad scripts) feed parameterized tests, and the plain tests cover cases that need their own
 * steps. Refused options and scripts must end with exit code 2 and a message naming the fault,
 * while accepted runs end with 0. Runs that write a picture or a report put it in a TempDir, and
 * the test reads it back once the run is over.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

using testing_support::readFile;
using testing_support::runLeapling;
using testing_support::TempDir;
using testing_support::writeFile;

struct BadCommandLine {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<std::string> arguments;
    const char* message;  // part of the one line on stderr
};

class LauncherRefuses : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(LauncherRefuses, WithExitCodeTwoAndAClearLine) {
    const auto result = runLeapling(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    // A search, not a comparison, so a row may give only a fragment: for 100000x10 the text "for
    // --window" is enough.
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

// The language rows cover two different refusals: "german" is a bad value for the option, while
// "it" passes as a code and is refused because the game does not ship it.
INSTANTIATE_TEST_SUITE_P(
    Options, LauncherRefuses,
    ::testing::Values(
        BadCommandLine{"unknown", {"--fly"}, "unknown option '--fly'"},
        BadCommandLine{"positional", {"level1"}, "unknown option 'level1'"},
        BadCommandLine{"missing_value", {"--headless", "--frames"}, "--frames needs a value"},
        BadCommandLine{"negative_frames", {"--frames", "-3"}, "bad value '-3' for --frames"},
        BadCommandLine{"window_typo", {"--window", "1280*720"}, "bad value '1280*720' for --window"},
        BadCommandLine{"huge_window", {"--window", "100000x10"}, "for --window"},
        BadCommandLine{"level_typo", {"--level", "1-2"}, "for --level"},
        BadCommandLine{"bad_language", {"--lang", "1"}, "for --lang"},
        BadCommandLine{"language_name_for_a_code", {"--lang", "german"}, "bad value 'german' for --lang"},
        BadCommandLine{"unshipped_language",
                       {"--headless", "--lang", "it"},
                       "--lang it: not a language the game ships; it ships en, de, fr, es"},
        BadCommandLine{"missing_resources", {"--resources", "/nonexistent/leapling"}, "no such folder"},
        BadCommandLine{"missing_script",
                       {"--headless", "--script", "/nonexistent/s.txt"},
                       "/nonexistent/s.txt: cannot be read"},
        BadCommandLine{"script_is_folder", {"--headless", "--script", "/"}, "/: cannot be read"},
        BadCommandLine{"screenshot_folder",
                       {"--headless", "--screenshot", "/nonexistent/a/b.png"},
                       "its folder does not exist"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Launcher, QuietUnlessVerbose) {
    TempDir data;
    // Both runs share the folder and the frame count, so -v is the only difference between them.
    const auto quiet = runLeapling({"--headless", "--frames", "2", "--data-dir", data.path().string()});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.output, "");
    const auto verbose = runLeapling({"--headless", "--frames", "2", "-v", "--data-dir", data.path().string()});
    EXPECT_EQ(verbose.exitCode, 0);
    // The text stops before the resource path, which depends on where the program was built or
    // installed.
    EXPECT_NE(verbose.output.find("main: createGameApplication: resources "), std::string::npos) << verbose.output;
}

TEST(Launcher, HelpAndVersionExitNormally) {
    const auto help = runLeapling({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--screenshot FILE"), std::string::npos);
    EXPECT_NE(help.output.find("600 frames"), std::string::npos);
    const auto version = runLeapling({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // With a start position of 0, rfind can match only at the very beginning, so this tests a
    // prefix; any other output gives npos.
    EXPECT_EQ(version.output.rfind("leapling ", 0), 0u) << version.output;
}

struct ShortRun {
    const char* name;
    std::vector<std::string> arguments;
    const char* scene;  // the running scene's name at the end
};

// Two tests use this suite, so each ShortRun row is played once for the files it writes and again
// for repeatability.
class HeadlessRun : public ::testing::TestWithParam<ShortRun> {};

TEST_P(HeadlessRun, WritesScreenshotAndReport) {
    TempDir dir;
    std::vector<std::string> arguments = {"--headless",         "--frames",       "5",
                                          "--data-dir",         dir.file("data"), "--screenshot",
                                          dir.file("shot.png"), "--report",       dir.file("report.json")};
    // The row's own options follow the common ones: "demo" adds --demo, "game" adds the resources
    // folder.
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const auto result = runLeapling(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string png = readFile(dir.file("shot.png"));
    // Stops here on a missing or cut-off picture; substr below would throw if its start lay beyond
    // the end of the string.
    ASSERT_GT(png.size(), 8u);
    // The PNG signature begins with a byte that is not a letter, so the name stands at bytes 1 to
    // 3.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    rapidjson::Document report;
    report.Parse(readFile(dir.file("report.json")).c_str());
    // RapidJSON leaves the document null after a failed parse, so this also catches a report that
    // is not valid JSON.
    ASSERT_TRUE(report.IsObject()) << readFile(dir.file("report.json"));
    // RapidJSON asserts on a missing member or a wrong type, so both are checked before GetInt
    // reads the value.
    ASSERT_TRUE(report.HasMember("frames") && report["frames"].IsInt());
    EXPECT_EQ(report["frames"].GetInt(), 5);
    ASSERT_TRUE(report.HasMember("scene") && report["scene"].IsString());
    EXPECT_STREQ(report["scene"].GetString(), GetParam().scene);
    // The test only passes this path and never creates the folder, so the run has to do it.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data")));
}

// After five frames the game is still in its boot scene, hence "boot" although nothing went wrong.
INSTANTIATE_TEST_SUITE_P(Programs, HeadlessRun,
                         ::testing::Values(ShortRun{"demo", {"--demo"}, "demo"},
                                           ShortRun{"game", {"--resources", LEAPLING_RESOURCES}, "boot"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A headless run is a function of its inputs: fixed steps, fixed seeds, no clock.
TEST_P(HeadlessRun, RepeatsPixelForPixel) {
    TempDir dir;
    std::string pictures[2];
    for (int run = 0; run < 2; ++run) {
        const std::string shot = dir.file("shot" + std::to_string(run) + ".png");
        // Each run gets a data folder of its own, so the second cannot start from anything the
        // first one saved.
        std::vector<std::string> arguments = {
            "--headless",   "--frames", "90", "--data-dir", dir.file("data" + std::to_string(run)),
            "--screenshot", shot};
        arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
        ASSERT_EQ(runLeapling(arguments).exitCode, 0);
        pictures[run] = readFile(shot);
    }
    // Two empty strings would compare equal below, so a run without a picture has to fail here.
    EXPECT_FALSE(pictures[0].empty());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the bytes of both pictures on a
    // mismatch.
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

TEST(Launcher, ScriptQuitAndScreenshotsHappenAtTheirFrames) {
    TempDir dir;
    // The script mixes the forms the reader has to accept: a comment line, a comment after an
    // event, a line ending in CR LF, and frame 2 written before frame 1.
    writeFile(dir.file("run.txt"),
              "# a comment line\n"
              "2 screenshot " +
                  dir.file("frame2.png") +
                  "\n"
                  "1 touch-down 0 0.5 0.5   # fingers down\n"
                  "3 touch-up 0 0.5 0.5\r\n"
                  "7 quit\n");
    // No --frames here, so the script's quit is what ends the run.
    const auto result = runLeapling({"--headless", "--demo", "--script", dir.file("run.txt"), "--data-dir",
                                     dir.file("data"), "--report", dir.file("report.json")});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(std::filesystem::exists(dir.file("frame2.png")));
    // Frames count from 0, so a quit at frame 7 leaves seven finished frames, 0 to 6.
    EXPECT_NE(readFile(dir.file("report.json")).find("\"frames\": 7"), std::string::npos);
}

// Neither --frames nor a script sets an end here, so the built-in limit applies, the same 600 that
// the help text mentions.
TEST(Launcher, HeadlessRunWithoutEndStopsAfterSixHundredFrames) {
    TempDir dir;
    const auto result =
        runLeapling({"--headless", "--demo", "--data-dir", dir.file("data"), "--report", dir.file("r.json")});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(readFile(dir.file("r.json")).find("\"frames\": 600"), std::string::npos);
}

struct BadScript {
    const char* name;
    const char* text;
    // Begins with the line number, which the test joins to the file's path and a colon.
    const char* message;  // after "FILE:LINE: "
};

class ScriptRefused : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptRefused, NamesFileAndLineAndExitsTwo) {
    TempDir dir;
    writeFile(dir.file("bad.txt"), GetParam().text);
    const auto result = runLeapling({"--headless", "--demo", "--script", dir.file("bad.txt")});
    EXPECT_EQ(result.exitCode, 2);
    // For the first row this looks for the path of bad.txt followed by ":3: unknown event 'jump'",
    // so a right message with a wrong line number fails.
    EXPECT_NE(result.output.find(dir.file("bad.txt") + ":" + GetParam().message), std::string::npos)
        << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRefused,
    ::testing::Values(BadScript{"unknown_event", "0 key-down left\n\n4 jump\n", "3: unknown event 'jump'"},
                      BadScript{"unknown_key", "1 key-down shift\n", "1: unknown key 'shift'"},
                      BadScript{"bad_frame", "# start\nx quit\n", "2: frame 'x'"},
                      BadScript{"negative_frame", "-1 quit\n", "1: frame '-1'"},
                      BadScript{"touch_outside", "0 touch-down 0 1.5 0.2\n", "1: touch position"},
                      BadScript{"touch_nan", "0 touch-down 0 nan 0.2\n", "1: touch position"},
                      BadScript{"touch_id", "0 touch-move 99 0.5 0.5\n", "1: touch id '99'"},
                      BadScript{"missing_argument", "0 touch-up 1 0.5\n",
                                "1: touch-up takes 3 argument(s), got 2"},
                      BadScript{"extra_argument", "0 quit now\n", "1: quit takes 0 argument(s), got 1"},
                      BadScript{"frame_only", "12\n", "1: an event name must follow the frame"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
