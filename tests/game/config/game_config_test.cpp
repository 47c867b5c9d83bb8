// GameConfig read from small gameconfig.json fixtures, one configuration per test process.
#include <gtest/gtest.h>

#include <functional>

#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "game/config/IssueCollector.h"
#include "objects/Prototypes.h"
#include "support/TestSupport.h"

namespace {

// Runs GameConfig against a table of small fixture folders and checks what it hands out for each.
// A table entry pairs a folder name with a function; the parameterized test points the search path
// at the folder, has the config singleton created and passes it to the function together with the
// issues collected on the way. Small helpers hold the expectations several entries share, such as
// the full set of defaults. Two plain tests at the end check look-ups of unknown names, which can
// add entries to the shared objects, so the order of calls inside them matters.
struct ConfigCase {
    // Folder name under config/ in the fixtures. It also becomes the test's name, so it must be
    // unique and hold only letters, digits and underscores.
    const char* fixture;
    // Gets the lines of the collector unfiltered, so issues of other files can be among them;
    // configIssues narrows them down.
    std::function<void(GameConfig&, const std::vector<std::string>& issues)> expect;
};

// The values a config holds when nothing could be read. expectUnread relies on them, so a changed
// default in GameConfig has to be changed here and in the entries that repeat single defaults.
void expectDefaults(GameConfig& config) {
    EXPECT_EQ(config.getDeviceOrientation(), "landscape");
    EXPECT_TRUE(config.getSpriteResolutions().empty());
    EXPECT_TRUE(config.getSharingconfig().empty());
    GameplayConfig gameplay = config.getGameplayConfig();
    EXPECT_EQ(gameplay.player_life, 3);
    EXPECT_EQ(gameplay.revive_start_cash, 20);
    EXPECT_EQ(gameplay.revive_multiply, 2);
    EXPECT_EQ(config.getPlayerCrashRectangleColor(), "FF000066");
    EXPECT_EQ(config.getBackgroundColor(), "000000FF");
    EXPECT_EQ(config.getTextColor(), "FFFFFFFF");
    EXPECT_EQ(config.getLevelInfoPopupType(), 0);
    EXPECT_EQ(config.getMainSceneAnimation(), 0);
    // The pointer is dereferenced at once, so a config that read nothing must still hand out a
    // main scene object.
    EXPECT_TRUE(config.getMainSceneConfig()->title.empty());
    EXPECT_TRUE(config.getMainSceneConfig()->backgrounds.empty());
    EXPECT_TRUE(config.getSupportedLanguages().empty());
    EXPECT_TRUE(config.getAudioMap().empty());
}

// The problems found in gameconfig.json itself (a fixture may lack the language file).
std::vector<std::string> configIssues(const std::vector<std::string>& issues) {
    std::vector<std::string> found;
    for (const std::string& line : issues) {
        // rfind with position 0 tries a match at the very start and nowhere else, which makes it a
        // prefix test. A line that merely mentions the file further on is left out.
        if (line.rfind("json/gameconfig.json", 0) == 0) found.push_back(line);
    }
    return found;
}

// A file that cannot be used keeps every default, and the first problem says why.
void expectUnread(GameConfig& config, const std::vector<std::string>& issues, const std::string& firstIssue) {
    expectDefaults(config);
    // Stops the helper here when nothing was reported, because the next check reads element 0.
    ASSERT_FALSE(issues.empty());
    // Compares just the start of the line, so detail that follows the given text, such as a
    // parser's own message, may vary.
    EXPECT_EQ(issues[0].rfind(firstIssue, 0), 0u) << issues[0];
}

// Compares titles and rewards pairwise in list order, so the same targets in another order fail.
// Url and icon are left to the caller.
void expectSharing(const std::vector<SharingConfig>& targets,
                   const std::vector<std::pair<std::string, int>>& titlesAndRewards) {
    // The sizes must agree before the loop, since its one index runs over both lists.
    ASSERT_EQ(targets.size(), titlesAndRewards.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].title, titlesAndRewards[i].first);
        EXPECT_EQ(targets[i].reward, titlesAndRewards[i].second);
    }
}

// Expectations by fixture folder. The good files come first, then the ones that cannot be used at
// all, then files that are readable but hold wrong-typed or incomplete members.
const ConfigCase CASES[] = {
    {"full",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // Limited to gameconfig.json, so a problem with some other file does not fail the entry.
         EXPECT_TRUE(configIssues(issues).empty());
         EXPECT_EQ(config.getDeviceOrientation(), "portrait");
         EXPECT_EQ(config.getPlayerCrashRectangleColor(), "11223344");
         EXPECT_EQ(config.getBackgroundColor(), "55667788");
         EXPECT_EQ(config.getTextColor(), "99AABBCC");
         EXPECT_EQ(config.getLevelInfoPopupType(), 2);
         EXPECT_EQ(config.getMainSceneAnimation(), 1);
         MainSceneConfig* main = config.getMainSceneConfig();
         EXPECT_EQ(main->tilemap, "main.tmx");
         EXPECT_EQ(main->title, "game_title");
         EXPECT_EQ(main->font_color, "FFFF00FF");
         EXPECT_EQ(main->backgrounds, (std::vector<std::string>{"far.png", "near.png"}));
         GameplayConfig gameplay = config.getGameplayConfig();
         EXPECT_EQ(gameplay.player_life, 4);
         EXPECT_EQ(gameplay.revive_start_cash, 25);
         EXPECT_EQ(gameplay.revive_multiply, 3);
         EXPECT_EQ(config.getFont("buttonfont"), "fonts/button.ttf");
         EXPECT_EQ(config.getSprite("music_on_button"), "music_on.png");
         EXPECT_EQ(config.getControlConfig("touch3").type, "additional");
         // A control may have an empty sprite: the check at the top already required that no issue
         // was raised for this file.
         EXPECT_EQ(config.getControlConfig("touch3").sprite, "");
         EXPECT_EQ(config.getSupportedLanguages(), (std::vector<std::string>{"en", "de"}));
         // File order, never sorted.
         auto resolutions = config.getSpriteResolutions();
         // Ends the function when the count is wrong, before the elements are indexed.
         ASSERT_EQ(resolutions.size(), 2u);
         EXPECT_EQ(resolutions[0].name, "large");
         EXPECT_EQ(resolutions[0].size, engine::Size(1920, 1280));
         EXPECT_EQ(resolutions[1].name, "small");
     }},
    {"sharing_android_first",
     [](GameConfig& config, const std::vector<std::string>&) {
         // The order zeta, alpha, mid is not alphabetical, which shows that targets are not sorted
         // by name. The rewards keep two cases apart: 0 is a reward of nothing, while -1 is what
         // an absent reward reads as.
         expectSharing(config.getSharingconfig(), {{"share_zeta", 5}, {"share_alpha", -1}, {"share_mid", 0}});
         EXPECT_EQ(config.getSharingconfig()[0].url, "https://example.org/zeta");
         EXPECT_EQ(config.getSharingconfig()[0].icon, "zeta.png");
     }},
    {"sharing_default_only",
     [](GameConfig& config, const std::vector<std::string>&) {
         // Since expectSharing compares sizes too, this also says that no second target came
         // along.
         expectSharing(config.getSharingconfig(), {{"share_web", 1}});
     }},
    {"partial",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         EXPECT_TRUE(configIssues(issues).empty());
         GameplayConfig gameplay = config.getGameplayConfig();
         // Defaults are filled in member by member: 5 comes from the file, while 20 and 2 are the
         // same values expectDefaults lists. The missing members raise no issue.
         EXPECT_EQ(gameplay.player_life, 5);
         EXPECT_EQ(gameplay.revive_start_cash, 20);
         EXPECT_EQ(gameplay.revive_multiply, 2);
         // The colours follow the same rule: the text colour is replaced and the background colour
         // keeps its default.
         EXPECT_EQ(config.getTextColor(), "00FF00FF");
         EXPECT_EQ(config.getBackgroundColor(), "000000FF");
         // Member names are compared exactly.
         EXPECT_EQ(config.getDeviceOrientation(), "landscape");
         auto resolutions = config.getSpriteResolutions();
         ASSERT_EQ(resolutions.size(), 2u);
         EXPECT_EQ(resolutions[0].name, "medium");
         // A height of 0 does not remove the resolution from the list; it still counts as one of
         // the two.
         EXPECT_EQ(resolutions[0].size, engine::Size(960, 0));
     }},
    {"duplicates",
     [](GameConfig& config, const std::vector<std::string>&) {
         // These look-ups pin down which of several entries with one name survives, so a switch
         // between keeping the first and keeping the last shows up here.
         EXPECT_EQ(config.getSprite("star"), "star_b.png");
         EXPECT_EQ(config.getFont("font1"), "a.ttf");
         EXPECT_EQ(config.getAudio("jump"), "audio/jump");
         // The whole list is compared, so a language code that appears twice would fail.
         EXPECT_EQ(config.getSupportedLanguages(), (std::vector<std::string>{"en", "de"}));
         EXPECT_EQ(config.getControlConfig("touch1").type, "jump");
         EXPECT_EQ(config.getControlConfig("touch1").sprite, "");
         // A second "gameplay" sets all three values again.
         GameplayConfig gameplay = config.getGameplayConfig();
         // The numbers show replacement rather than merging: 3 and 20 are the defaults again, and
         // 4 is the value the last section gives.
         EXPECT_EQ(gameplay.player_life, 3);
         EXPECT_EQ(gameplay.revive_start_cash, 20);
         EXPECT_EQ(gameplay.revive_multiply, 4);
         auto resolutions = config.getSpriteResolutions();
         ASSERT_EQ(resolutions.size(), 2u);
         EXPECT_EQ(resolutions[1].size, engine::Size(500, 330));
     }},
    {"missing",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // An issue reads "file: where: problem". A missing file has no place to name, so the
         // middle part is empty and two colons follow each other.
         expectUnread(config, issues, "json/gameconfig.json: : file not found");
     }},
    {"invalid",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // For text that does not parse, the middle part is the line number instead of a member
         // path.
         expectUnread(config, issues, "json/gameconfig.json: line 4: not valid JSON");
     }},
    {"root_array",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // An array is valid JSON but has no members to read, so the whole file is refused;
         // "(root)" stands where a member path would.
         expectUnread(config, issues, "json/gameconfig.json: (root): expected an object");
     }},
    {"wrong_types",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // Wrong-typed members read exactly like absent ones, so the values up to the sprite and
         // control look-ups are defaults or empty.
         EXPECT_EQ(config.getDeviceOrientation(), "landscape");
         EXPECT_EQ(config.getTextColor(), "FFFFFFFF");
         EXPECT_EQ(config.getLevelInfoPopupType(), 0);
         EXPECT_EQ(config.getMainSceneAnimation(), 0);
         EXPECT_EQ(config.getMainSceneConfig()->title, "");
         EXPECT_EQ(config.getGameplayConfig().player_life, 3);
         EXPECT_EQ(config.getGameplayConfig().revive_start_cash, 20);
         EXPECT_TRUE(config.getSupportedLanguages().empty());
         EXPECT_EQ(config.getSprite("star"), "");
         EXPECT_EQ(config.getControlConfig("touch1").type, "");
         // A wrong-typed reward counts as absent; the target itself is fine.
         expectSharing(config.getSharingconfig(), {{"t", -1}});
         // Paths join member names with "/" and give array positions in brackets counted from 0,
         // so "backgrounds[1]" is the second element.
         const std::vector<std::string> expected = {
             "json/gameconfig.json: ui/color/text: expected a string",
             "json/gameconfig.json: ui/animations/level_info_popup: expected a 32-bit integer",
             "json/gameconfig.json: ui/animations/mainscene: expected a 32-bit integer",
             "json/gameconfig.json: ui/mainscene/title: expected a string",
             "json/gameconfig.json: ui/mainscene/backgrounds[1]: expected a string",
             "json/gameconfig.json: sharing/android/a/reward: expected a 32-bit integer",
             "json/gameconfig.json: controls/touch1: expected an object",
             "json/gameconfig.json: gameplay/player_life: expected a 32-bit integer",
             "json/gameconfig.json: gameplay/revive_start_cash: expected a 32-bit integer",
             "json/gameconfig.json: ressources/sprites/star: expected a string",
             "json/gameconfig.json: localization: expected an array",
             "json/gameconfig.json: sprite_resolution/small/width: expected a 32-bit integer",
             "json/gameconfig.json: device_orientation: expected a string",
         };
         for (const std::string& line : expected) {
             // Exactly one match: zero means the problem was not reported, two that one value was
             // reported twice. Order and further issues are not checked.
             EXPECT_EQ(std::count(issues.begin(), issues.end(), line), 1) << line;
         }
         // One bad element costs only itself. Element 1 was reported above, and the string beside
         // it is kept.
         EXPECT_EQ(config.getMainSceneConfig()->backgrounds, std::vector<std::string>{"bg.png"});
         auto resolutions = config.getSpriteResolutions();
         ASSERT_EQ(resolutions.size(), 1u);
         // The wrong-typed width becomes 0 while the height of 320 is kept, so the resolution
         // stays in the list half filled.
         EXPECT_EQ(resolutions[0].size, engine::Size(0, 320));
     }},
    {"required_missing",
     [](GameConfig& config, const std::vector<std::string>& issues) {
         // Target "a" lacks its icon and is dropped as a whole. "complete" stays although it has
         // no reward, because a reward is optional and reads as -1.
         expectSharing(config.getSharingconfig(), {{"complete", -1}});
         // Without its type touch1 is not taken over, so the look-up gives an empty control;
         // touch2 is read all the same.
         EXPECT_EQ(config.getControlConfig("touch1").type, "");
         EXPECT_EQ(config.getControlConfig("touch2").type, "right");
         EXPECT_EQ(std::count(issues.begin(), issues.end(),
                              "json/gameconfig.json: sharing/android/a: missing required member \"icon\""),
                   1);
         EXPECT_EQ(std::count(issues.begin(), issues.end(),
                              "json/gameconfig.json: controls/touch1: missing required member \"type\""),
                   1);
     }},
};

// googletest finds this by argument-dependent look-up, so it has to live in the namespace of
// ConfigCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ConfigCase& c, std::ostream* out) { *out << c.fixture; }

class GameConfigFile : public testing::TestWithParam<ConfigCase> {};

}  // namespace

TEST_P(GameConfigFile, ReadsAsExpected) {
    // Created before the config, because the issues are reported while getInstance reads the file.
    IssueCollector issues;
    // The fixture folder is the sole search path, so a file it lacks is not picked up from
    // somewhere else.
    engine::FileUtils::getInstance().setSearchPaths(
        {testing_support::fixture("config/") + GetParam().fixture});
    // getInstance does the reading, which is why the paths are set first. The lines are passed by
    // reference, so the function sees them as they stand after that.
    GetParam().expect(GameConfig::getInstance(), issues.lines);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GameConfigFile, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<ConfigCase>& info) {
                             // Names the tests after their folders, as in
                             // Fixtures/GameConfigFile.ReadsAsExpected/full, so one entry can be
                             // picked with a filter.
                             return std::string(info.param.fixture);
                         });

TEST(GameConfigLookups, UnknownKeysAreAddedEmpty) {
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("config/full")});
    GameConfig& config = GameConfig::getInstance();
    EXPECT_EQ(config.getSprite("no_such_sprite"), "");
    EXPECT_EQ(config.getFont("no_such_font"), "");
    EXPECT_EQ(config.getAudio("no_such_sound"), "");
    // The entry exists because of the getAudio call just above; asking for the map before it would
    // not find the name.
    EXPECT_EQ(config.getAudioMap().count("no_such_sound"), 1u);
    ControlConfig control = config.getControlConfig("touch4");
    EXPECT_EQ(control.type, "");
    EXPECT_EQ(control.sprite, "");
}

TEST(GameConfigLookups, PrototypeLookups) {
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("config/full")});
    Prototypes& prototypes = Prototypes::getInstance();
    // Players are looked up by number, and both a number past the end and a negative one throw
    // instead of adding an entry.
    EXPECT_THROW(prototypes.getPlayerObject(0), std::out_of_range);
    EXPECT_THROW(prototypes.getPlayerObject(-1), std::out_of_range);
    // Has to be asked before getEnemyObject, because that call changes the answer.
    EXPECT_FALSE(prototypes.isEnemyType("snail"));
    EXPECT_EQ(prototypes.getEnemyObject("snail"), nullptr);
    EXPECT_TRUE(prototypes.isEnemyType("snail"));  // the look-up added a null entry
    // Type names are compared with their case, so "Player" is not "player".
    EXPECT_TRUE(prototypes.isPlayerType("player"));
    EXPECT_FALSE(prototypes.isPlayerType("Player"));
}
