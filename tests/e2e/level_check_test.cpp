// `leapling --check` on the characters and the level maps.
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

// Runs the check on a resources folder and returns its standard output line by line, with the exit
// code in exitCode, or -1 if the program did not exit by itself.
std::vector<std::string> checkLines(const std::string& resources, int& exitCode) {
    // The quotes keep a path with spaces in one piece for the shell, so the path itself must hold
    // no single quote. Standard error is dropped, and the findings have to come on standard
    // output.
    const std::string command =
        std::string(LEAPLING_BINARY) + " --check --resources '" + resources + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // A line longer than 511 characters arrives in several pieces, which the loop joins again in
    // output.
    char buffer[512];
    while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    // pclose waits for the program to end and returns a wait status, not the exit code, so the
    // macros below have to unpack it.
    const int status = pipe != nullptr ? pclose(pipe) : -1;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Both texts must be in the same line, start at its beginning and part anywhere. An empty part
// matches every line, so the call then asks only about the beginning.
bool hasLine(const std::vector<std::string>& lines, const std::string& start, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.rfind(start, 0) == 0 && line.find(part) != std::string::npos;
    });
}

}  // namespace

TEST(LevelCheck, BrokenMapsAreErrorsAndUnknownNamesWarnings) {
    int exitCode = 0;
    const auto lines = checkLines(testing_support::fixture("game"), exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_TRUE(hasLine(lines, "error: img/small/noplayer.tmx", "0 \"player\" objects"));
    EXPECT_TRUE(hasLine(lines, "error: img/small/twoplayers.tmx", "2 \"player\" objects"));
    EXPECT_TRUE(hasLine(lines, "error: img/small/missing.tmx", "not found"));
    EXPECT_TRUE(hasLine(lines, "error: img/small/brokenobjects.tmx", "lacks \"x\", \"y\" or \"name\""));
    EXPECT_TRUE(hasLine(lines, "warning: img/small/level0.tmx", "\"nobody\""));
    // The good maps and the characters are clean.
    EXPECT_FALSE(hasLine(lines, "error: img/small/arena.tmx", ""));
    EXPECT_FALSE(hasLine(lines, "error: json/characters/", ""));
}

TEST(LevelCheck, BrokenCharactersAreReported) {
    testing_support::TempDir tree;
    // The faults go into a copy, so the fixture stays as it is for the other tests.
    std::filesystem::copy(testing_support::fixture("game"), tree.path(),
                          std::filesystem::copy_options::recursive);
    // The hero is the first entry, position 0, but claims id 1, and its bullet type is one the
    // check must report.
    testing_support::writeFile(tree.file("json/characters/player.json"), R"({
      "hero": { "id": 1, "bullet_type": ["laser"], "animations": { "idle_right": ["hero.png"] } }
    })");
    // One fault for each enemy: ghost has no idle_right animation, phantom names a picture that is
    // in no sheet, and walker's life is a string.
    testing_support::writeFile(tree.file("json/characters/enemy.json"), R"({
      "ghost": { "animations": { "walk_left": ["walker.png"] } },
      "phantom": { "animations": { "idle_right": ["nowhere.png"] } },
      "walker": { "life": "two", "animations": { "idle_right": ["walker.png"] } }
    })");
    int exitCode = 0;
    const auto lines = checkLines(tree.path().string(), exitCode);
    EXPECT_EQ(exitCode, 1);
    const std::string players = "error: json/characters/player.json";
    const std::string enemies = "error: json/characters/enemy.json";
    EXPECT_TRUE(hasLine(lines, players, "id 1 differs from its position 0"));
    EXPECT_TRUE(hasLine(lines, players, "bullet type 'laser'"));
    EXPECT_TRUE(hasLine(lines, enemies, "ghost"));
    EXPECT_TRUE(hasLine(lines, enemies, "'nowhere.png' is not in the sheets of img/small"));
    EXPECT_TRUE(hasLine(lines, enemies, "walker/life"));
}
