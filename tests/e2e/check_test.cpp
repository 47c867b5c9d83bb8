// `leapling --check` run as a separate process on small resource trees.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

// exitCode keeps its -1 when the command could not be started at all, which no expected code here
// matches.
struct CheckRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout
};

// Runs the check through the shell. The quotes keep a path with spaces in one argument, and stderr
// is thrown away so that the lines hold nothing but stdout.
CheckRun runCheck(const std::string& resources) {
    std::string command =
        std::string(LEAPLING_BINARY) + " --check --resources '" + resources + "' 2>/dev/null";
    CheckRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int status = pclose(pipe);
    // pclose gives a wait status, not the exit code itself, so the code has to be taken out with
    // the macros.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
}

// rfind with position 0 can match at the very start of the line and nowhere else, which makes it a
// test for a prefix.
long countStartingWith(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

TEST(ContentCheck, CleanResourcesPassWithEachLevelsSecretsAndTheSummary) {
    std::string root = testing_support::fixture("check/clean");
    CheckRun run = runCheck(root);
    EXPECT_EQ(run.exitCode, 0);
    // Every level plays the same map, which marks one of its two coins secret.
    const std::vector<std::string> expected = {
        "level 1-1 \"First steps\": 1 secret",
        "level 1-2 \"Snowfall\": 1 secret",
        "level 2-1 \"Dark\": 1 secret",
        "checked " + root + ": 0 errors, 0 warnings",
    };
    // Compares the whole list, so an additional line or another order fails as well.
    EXPECT_EQ(run.lines, expected);
}

// The faulty fixture holds 13 faults, and the expected texts are beginnings of lines, since some
// messages go on with details. One match for each text together with a total of 13 error lines
// leaves no room for an error that is not listed.
TEST(ContentCheck, EveryKindOfFaultIsReportedOnceAndFailsTheCheck) {
    std::string root = testing_support::fixture("check/faulty");
    CheckRun run = runCheck(root);
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<std::string> expected = {
        "error: json/gameconfig.json: ui/color/text: expected a string",
        "error: json/gameconfig.json: sharing/default/site: missing required member \"url\"",
        "error: json/gameconfig.json: sprite_resolution/large: \"width\" and \"height\" must be positive "
        "integers",
        "error: json/localization/de.json: victory: no text for this key",
        "error: json/localization/fr.json: file not found",
        "error: json/localization/it.json: line 3: not valid JSON:",
        "error: json/worlds.json: Meadow/sprites/parallax_ratio[1]: expected a number",
        "error: json/worlds.json: Meadow/sprites/parallax_ratio: more parallax images (2) than ratios (1)",
        "error: json/worlds.json: Caves/levels/Dark: missing required member \"tilemap\"",
        "error: json/worlds.json: Caves/audio: music file audio/music_nowhere.mp3 not found",
        "error: json/gameconfig.json: ressources/audio/jump: sound file audio/jump_missing.mp3 not found",
        "error: fonts/main.ttf: not a font that opens",
        "error: json/gameconfig.json: ressources/fonts/hudfont: no font named",
    };
    for (const std::string& line : expected) EXPECT_EQ(countStartingWith(run.lines, line), 1) << line;
    EXPECT_EQ(countStartingWith(run.lines, "error: "), static_cast<long>(expected.size()));
    // Has to stop the test here: back() on an empty vector is undefined.
    ASSERT_FALSE(run.lines.empty());
    // The number is written out, so a fault added to the fixture needs a new entry in the list
    // above and a new total here.
    EXPECT_EQ(run.lines.back(), "checked " + root + ": 13 errors, 0 warnings");
}

// Files that are there but are not what they claim: the check opens and decodes them.
TEST(ContentCheck, FontsAndSoundsThatDoNotOpenAreNamed) {
    // The bytes are a std::string because one of the contents holds zero bytes, which would end a
    // plain C string early. That case starts like an ID3 tag but has no sound after it, and the
    // last case is an empty file.
    struct Case {
        const char* file;
        std::string bytes;
        const char* line;
    } cases[] = {
        {"fonts/main.ttf", std::string(4096, 'x'), "error: fonts/main.ttf: not a font that opens"},
        {"audio/jump.mp3", "ID3" + std::string(4096, '\0'), "error: audio/jump.mp3: a sound that does not decode"},
        {"audio/music_menu.mp3", std::string(4096, '\x42'), "error: audio/music_menu.mp3: music that does not decode"},
        {"audio/music_world1.mp3", "", "error: audio/music_world1.mp3: music that does not decode"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps the faults from adding up; the count of exactly one error
        // below depends on it.
        testing_support::TempDir copy;
        std::filesystem::copy(testing_support::fixture("check/clean"), copy.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::remove(copy.file(c.file));
        testing_support::writeFile(copy.file(c.file), c.bytes);
        CheckRun run = runCheck(copy.path().string());
        EXPECT_EQ(run.exitCode, 1) << c.file;
        EXPECT_EQ(countStartingWith(run.lines, c.line), 1) << c.file;
        // The damaged file must not cause a second error elsewhere, for example where the
        // configuration refers to it.
        EXPECT_EQ(countStartingWith(run.lines, "error: "), 1) << c.file;
    }
}

TEST(ContentCheck, MissingResolutionFolderIsNamed) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::fixture("check/clean"), copy.path(),
                          std::filesystem::copy_options::recursive);
    std::string config = testing_support::readFile(copy.file("json/gameconfig.json"));
    // Must match the fixture's text to the letter, spaces included. If the fixture is laid out
    // differently, the assertion below stops the test before replace() is called with npos, which
    // would throw.
    const std::string small = "\"small\": {\"width\": 480, \"height\": 320}";
    ASSERT_NE(config.find(small), std::string::npos);
    // Adds "medium" behind the untouched "small" entry and makes no img/medium folder, so the
    // missing folder is the one new fault.
    config.replace(config.find(small), small.size(),
                   small + ", \"medium\": {\"width\": 960, \"height\": 640}");
    testing_support::writeFile(copy.file("json/gameconfig.json"), config);
    CheckRun run = runCheck(copy.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        countStartingWith(
            run.lines, "error: json/gameconfig.json: sprite_resolution/medium: folder img/medium not found"),
        1);
}

// Runs on an empty folder. Both files must be named in the same run, so the check has to go on
// after finding the first one missing.
TEST(ContentCheck, MissingConfigurationIsAnErrorNotACrash) {
    testing_support::TempDir empty;
    CheckRun run = runCheck(empty.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(countStartingWith(run.lines, "error: json/gameconfig.json: file not found"), 1);
    EXPECT_EQ(countStartingWith(run.lines, "error: json/worlds.json: file not found"), 1);
}
