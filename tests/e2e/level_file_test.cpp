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
        std::vector<std::string> arguments = {
            "--headless", "--resources", LEAPLING_RESOURCES, "--data-dir", data.path().string(), "--script",
            script,       "--frames",    framesOf(script),   "--report",   data.file(out)};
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
    EXPECT_EQ(std::filesystem::path(file["level"]["file"].GetString()),
              std::filesystem::path(source + "level_1_1.tmx").lexically_normal());
    EXPECT_FALSE(level["level"].HasMember("file"));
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

TEST(LevelFile, WithoutAWorldPropertyTheWorldTilesChooseTheWorld) {
    testing_support::TempDir data;
    // The second world's first level, its "world" property taken out, where its tile sets are found.
    std::filesystem::create_directories(data.path() / "content/levels");
    std::filesystem::create_directory_symlink(LEAPLING_RESOURCES, data.path() / "resources");
    std::string map = testing_support::readFile(source + "level_2_1.tmx");
    const size_t from = map.find(" <properties>"), to = map.find(" </properties>\n") + 15;
    ASSERT_LT(from, to);
    map.erase(from, to - from);
    ASSERT_EQ(map.find("\"world\""), std::string::npos);
    testing_support::writeFile(data.file("content/levels/snow.tmx"), map);
    const auto run = testing_support::runLeapling(
        {"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir", data.path().string(), "--level-file",
         data.file("content/levels/snow.tmx"), "--frames", "1", "--report", data.file("report.json")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(report(data.file("report.json"))["level"]["world"].GetInt(), 1);
}

TEST(LevelFile, AMapThatDoesNotLoadNamesTheFile) {
    testing_support::TempDir data;
    testing_support::writeFile(data.file("broken.tmx"), "<map");
    const auto run =
        testing_support::runLeapling({"--headless", "--resources", LEAPLING_RESOURCES, "--data-dir",
                                      data.path().string(), "--level-file", data.file("broken.tmx")});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("broken.tmx: "), std::string::npos) << run.output;
}

namespace {

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& bytes) {
    auto word = [&](size_t at) {
        return int(uint8_t(bytes[at])) << 24 | int(uint8_t(bytes[at + 1])) << 16 |
               int(uint8_t(bytes[at + 2])) << 8 | int(uint8_t(bytes[at + 3]));
    };
    return bytes.size() < 24 ? std::pair{0, 0} : std::pair{word(16), word(20)};
}

}  // namespace

TEST(LevelFile, APreviewDrawsTheWholeLevelTheSameFromTheCatalogueAndFromItsSource) {
    testing_support::TempDir data;
    auto preview = [&](const std::vector<std::string>& level, const std::string& out) {
        std::vector<std::string> arguments = {"--resources",        LEAPLING_RESOURCES, "--data-dir",
                                              data.path().string(), "--window",         "480x270",
                                              "--preview",          data.file(out)};
        arguments.insert(arguments.end(), level.begin(), level.end());
        return testing_support::runLeapling(arguments);
    };
    const auto shipped = preview({"--level", "1:0"}, "shipped.png");
    ASSERT_EQ(shipped.exitCode, 0) << shipped.output;
    const auto fromFile = preview({"--level-file", source + "level_2_1.tmx"}, "file.png");
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.output;
    const std::string picture = testing_support::readFile(data.file("shipped.png"));
    // 168 x 20 cells of the small folder's 32 pixels, in the world the map names.
    EXPECT_EQ(pngSize(picture), (std::pair{168 * 32, 20 * 32}));
    EXPECT_TRUE(picture == testing_support::readFile(data.file("file.png")));

    const auto none = testing_support::runLeapling({"--preview", data.file("none.png")});
    EXPECT_EQ(none.exitCode, 2) << none.output;
    EXPECT_NE(none.output.find("--preview draws a level"), std::string::npos) << none.output;
}
