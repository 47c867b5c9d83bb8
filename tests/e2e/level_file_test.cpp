// `leapling --level-file MAP.tmx`: an editor's map plays at once, by the same rules as the
// shipped level it was made into, and the run saves nothing.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

const std::string source = std::string(LEAPLING_RESOURCES) + "/../content/levels/";

// The last frame of a winning input, its "quit".
std::string framesOf(const std::string& script) {
    const std::string text = testing_support::readFile(script);
    const size_t quit = text.rfind(" quit");
    const size_t line = text.rfind('\n', quit) + 1;
    return std::to_string(std::stol(text.substr(line, quit - line)) + 5);
}

rapidjson::Document report(const std::string& file) {
    rapidjson::Document doc;
    doc.Parse(testing_support::readFile(file).c_str());
    return doc;
}

}  // namespace

TEST(LevelFile, TheSourceOfAShippedLevelWinsAsTheLevelDoesAndSavesNothing) {
    testing_support::TempDir data;
    const std::string script = source + "level_1_1.win.txt";
    auto play = [&](const std::vector<std::string>& level, const std::string& out) {
        std::vector<std::string> arguments = {"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir",
                                              data.path().string(), "--script", script, "--frames",
                                              framesOf(script), "--report", data.file(out)};
        arguments.insert(arguments.end(), level.begin(), level.end());
        return testing_support::runLeapling(arguments);
    };
    const auto fromFile = play({"--level-file", source + "level_1_1.tmx"}, "file.json");
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.output;
    const auto shipped = play({"--level", "0:0"}, "shipped.json");
    ASSERT_EQ(shipped.exitCode, 0) << shipped.output;

    rapidjson::Document file = report(data.file("file.json")), level = report(data.file("shipped.json"));
    ASSERT_TRUE(file.IsObject() && level.IsObject());
    EXPECT_STREQ(file["level"]["outcome"].GetString(), "won");
    // Frame for frame the same run: the player ends on the same spot with the same score.
    for (const char* member : {"elapsed", "coins", "enemies"})
        EXPECT_TRUE(file["level"][member] == level["level"][member]) << member;
    EXPECT_TRUE(file["level"]["player"] == level["level"]["player"]);
    // The file run ran first on the fresh folder and left it fresh: the shipped run's win is the
    // first thing saved (its coins alone), and the file run's own report shows no money.
    EXPECT_EQ(file["progress"]["cash"].GetInt(), 0);
    EXPECT_EQ(level["progress"]["cash"].GetInt(), 11);
}

TEST(LevelFile, OptionsThatDoNotGoTogetherAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {{"--world", "1"}, "--world goes with --level-file"},
        {{"--level-file", "a.tmx", "--level", "0:0"}, "give one of them"},
        {{"--level-file", "a.tmx", "--world", "-1"}, "bad value '-1' for --world"},
    };
    for (const Case& c : cases) {
        auto arguments = c.arguments;
        arguments.push_back("--headless");
        const auto run = testing_support::runLeapling(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    }
}

TEST(LevelFile, AMapThatDoesNotLoadNamesTheFile) {
    testing_support::TempDir data;
    testing_support::writeFile(data.file("broken.tmx"), "<map");
    const auto run = testing_support::runLeapling({"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir",
                                                    data.path().string(), "--level-file", data.file("broken.tmx")});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("broken.tmx: "), std::string::npos) << run.output;
}
