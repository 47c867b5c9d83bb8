// Reading character files into prototypes: defaults, broken entries, repeated names.
#include <algorithm>

#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/RefPtr.h"
#include "game/config/IssueCollector.h"
#include "game/level/LevelHarness.h"
#include "objects/AnimationHelper.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/Upgrade.h"

// Each test writes its own character files, calls useWrittenFiles and only then runs the parser
// for that kind. The order matters because the parser looks a file up by name, and the test's
// folder has to be ahead of the fixture's by then. Kinds a test doesn't write still come from the
// fixture.
class CharacterFilesTest : public LevelHarness {
protected:
    // Character files of the test, found before the fixture's.
    void write(const std::string& kind, const std::string& json) {
        // The kind becomes the file name, so "enemy" gives json/characters/enemy.json. That same
        // relative path appears in the reported lines.
        testing_support::writeFile(data.file("json/characters/" + kind + ".json"), json);
    }
    void useWrittenFiles() { engine::FileUtils::getInstance().addSearchPath(data.path().string(), true); }
    // Both fragments have to stand in one reported line. Two separate lines holding one each don't
    // count, so a reason is tied to the entry it belongs to.
    bool reported(const std::string& a, const std::string& b) const {
        return std::any_of(issues.lines.begin(), issues.lines.end(), [&](const std::string& line) {
            return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        });
    }
    IssueCollector issues;
};

TEST_F(CharacterFilesTest, EntriesThatCannotBeBuiltAreSkippedWithAReason) {
    // Four ways to have no usable idle_right: another animation only, an empty frame list, an
    // image that doesn't exist, and no animations at all.
    write("enemy", R"({
        "ghost": { "animations": { "walk_left": ["walker.png"] } },
        "hollow": { "animations": { "idle_right": [] } },
        "phantom": { "animations": { "idle_right": ["nowhere.png"] } },
        "shade": { "x_speed": 2 }
    })");
    useWrittenFiles();
    GameConfig& config = GameConfig::getInstance();
    Prototypes& prototypes = Prototypes::getInstance();
    config.parseEnemyJSON();
    // A skipped entry must leave no prototype behind, and the reason must name both the file and
    // the entry.
    for (const char* name : {"ghost", "hollow", "phantom", "shade"}) {
        EXPECT_FALSE(prototypes.isEnemyType(name)) << name;
        EXPECT_TRUE(reported("json/characters/enemy.json", name)) << name;
    }
    // For an image that can't be found the line also names the image, not just the entry.
    EXPECT_TRUE(reported("phantom", "nowhere.png"));
}

TEST_F(CharacterFilesTest, FrameSecondsThatAreNoPositiveNumberKeepTheDefault) {
    // One good value, one number that isn't positive and one value that isn't a number. All three
    // animations have a frame, so the entry itself is built and only the timings differ.
    write("enemy", R"({ "slow": { "frame_seconds": { "idle_right": 0.5, "walk_left": 0, "walk_right": "fast" },
                                  "animations": { "idle_right": ["walker.png"], "walk_left": ["walker.png"],
                                                  "walk_right": ["walker.png"] } } })");
    useWrittenFiles();
    GameConfig::getInstance().parseEnemyJSON();
    ASSERT_TRUE(Prototypes::getInstance().isEnemyType("slow"));
    // The tag is the entry name, an underscore and the animation key. Each animation here has a
    // single frame, so the duration of the looped action equals the seconds per frame. A missing
    // or different action gives -1, which matches no expected value and so fails the check.
    auto seconds = [](const std::string& name) {
        auto* loop = dynamic_cast<engine::RepeatForever*>(AnimationHelper::getActionForTag(name));
        return loop != nullptr ? loop->getInnerAction()->getDuration() : -1.0f;
    };
    EXPECT_FLOAT_EQ(seconds("slow_idle_right"), 0.5f);
    EXPECT_FLOAT_EQ(seconds("slow_walk_left"), AnimationHelper::defaultFrameSeconds);
    EXPECT_FLOAT_EQ(seconds("slow_walk_right"), AnimationHelper::defaultFrameSeconds);
    // The two rejected values get different reasons: 0 is a number but not positive, while "fast"
    // is no number at all.
    EXPECT_TRUE(reported("frame_seconds/walk_left", "positive"));
    EXPECT_TRUE(reported("frame_seconds/walk_right", "number"));
}

TEST_F(CharacterFilesTest, MissingKeysTakeTheirDefaults) {
    // Every entry carries the idle_right animation it needs to be built, and "leaper" adds
    // can_attack to show a flag that changes another default.
    write("enemy", R"({ "plain": { "animations": { "idle_right": ["walker.png"] } },
                        "leaper": { "can_attack": true, "animations": { "idle_right": ["walker.png"] } } })");
    write("bullet", R"({ "pellet": { "animations": { "idle_right": ["bullet.png"] } } })");
    write("block", R"({ "slab": { "animations": { "idle_right": ["block.png"] } } })");
    write("upgrade", R"({ "trinket": { "animations": { "idle_right": ["coin.png"] } } })");
    useWrittenFiles();
    GameConfig& config = GameConfig::getInstance();
    Prototypes& prototypes = Prototypes::getInstance();
    config.parseBulletJSON();
    config.parseBlockJSON();
    config.parseEnemyJSON();
    config.parseUpgradeJSON();

    Enemy* plain = prototypes.getEnemyObject("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getLife(), 1);
    EXPECT_TRUE(plain->getCanMove());
    EXPECT_FALSE(plain->getGravity());
    EXPECT_TRUE(prototypes.getEnemyObject("leaper")->getGravity());  // lunging forces gravity on

    // The clone is held in a RefPtr for the rest of the test. Its life time is read after a reset,
    // so -1 is what a reset pellet has when its file gives no value.
    const engine::RefPtr<Bullet> pellet(prototypes.getBulletObject("pellet")->clone(nullptr));
    pellet->resetLifeTime();
    EXPECT_EQ(pellet->getLifeTime(), -1);
    EXPECT_TRUE(pellet->getBulletRotation());
    EXPECT_TRUE(prototypes.getBlockObject("slab")->getCanMove());

    const UpgradeActions actions = prototypes.getUpgradeObject("trinket")->getActions();
    // With no key the player id is -20, which can't be mistaken for a figure, since figures are
    // counted from 0.
    EXPECT_EQ(actions.playerId, -20);
    EXPECT_FALSE(actions.gameover);
    // Leaving a key out is not an error: all four files were read without a single reported line.
    EXPECT_TRUE(issues.lines.empty());
}

TEST_F(CharacterFilesTest, ARepeatedNameKeepsTheLaterEntry) {
    // The same key twice in one JSON object. The two lives differ so the result shows which entry
    // won: 2 would mean the first, 5 means the second.
    write("enemy", R"({ "twin": { "life": 2, "animations": { "idle_right": ["walker.png"] } },
                        "twin": { "life": 5, "animations": { "idle_right": ["walker.png"] } } })");
    useWrittenFiles();
    GameConfig::getInstance().parseEnemyJSON();
    EXPECT_EQ(Prototypes::getInstance().getEnemyObject("twin")->getLife(), 5);
}

TEST_F(CharacterFilesTest, AnUnknownBulletTypeIsReportedAndGivesNoBullet) {
    // The list mixes a name that is no bullet type with one that is, to show that one bad name
    // doesn't cost the enemy its other bullets or its prototype.
    write(
        "enemy",
        R"({ "dud": { "bullet_type": ["laser", "foe_bullet"], "animations": { "idle_right": ["walker.png"] } } })");
    useWrittenFiles();
    GameConfig::getInstance().parseEnemyJSON();
    EXPECT_TRUE(reported("dud/bullet_type", "laser"));
    const engine::RefPtr<Enemy> dud(Prototypes::getInstance().getEnemyObject("dud")->clone(nullptr));
    // Two names were listed and "laser" was dropped, which leaves one.
    EXPECT_EQ(dud->getAmmoVector().size(), 1u);
}

TEST_F(CharacterFilesTest, PlayerFiguresAreKeptInFileOrder) {
    Prototypes& prototypes = Prototypes::getInstance();
    // This test writes no files, so the three figures are the fixture's. The count is asserted
    // first because the lookups below rely on indexes 1 and 2.
    ASSERT_EQ(prototypes.getPlayerCount(), 3);
    EXPECT_EQ(prototypes.getPlayerObject(1)->getAdditionalButton(), "shoot");
    EXPECT_EQ(prototypes.getPlayerObject(2)->getUpgrade(), "big");
    // Valid indexes run from 0 to the count minus one, so with three figures index 3 is the first
    // to throw.
    EXPECT_THROW(prototypes.getPlayerObject(3), std::out_of_range);
}

TEST_F(CharacterFilesTest, AFlagOfAnotherTypeReadsAsFalseEvenWhereAbsenceMeansTrue) {
    // A string, a number and a null stand where a flag belongs. All three flags default to true
    // when the key is absent, so false here shows that a present value of the wrong type is not
    // treated as a missing one, not even null.
    write("bullet",
          R"({ "dart": { "rotation_animation": "yes", "animations": { "idle_right": ["bullet.png"] } } })");
    write("block", R"({ "slab": { "can_move": 1, "animations": { "idle_right": ["block.png"] } } })");
    write("enemy", R"({ "statue": { "can_move": null, "animations": { "idle_right": ["walker.png"] } } })");
    useWrittenFiles();
    GameConfig& config = GameConfig::getInstance();
    Prototypes& prototypes = Prototypes::getInstance();
    config.parseBulletJSON();
    config.parseBlockJSON();
    config.parseEnemyJSON();
    EXPECT_FALSE(prototypes.getBulletObject("dart")->getBulletRotation());
    EXPECT_FALSE(prototypes.getBlockObject("slab")->getCanMove());
    EXPECT_FALSE(prototypes.getEnemyObject("statue")->getCanMove());
    EXPECT_TRUE(reported("dart/rotation_animation", "true or false"));
    EXPECT_TRUE(reported("slab/can_move", "true or false"));
}

TEST_F(CharacterFilesTest, ARepeatedAnimationKeyKeepsTheLaterFrames) {
    // The repeated key sits inside one entry's animations this time. The object's type comes out
    // as the name of its idle_right frame, which tells the two lists apart.
    write("enemy", R"({ "twofaced": { "animations": { "idle_right": ["walker.png"],
                                                      "idle_right": ["shooter.png"] } } })");
    useWrittenFiles();
    GameConfig::getInstance().parseEnemyJSON();
    EXPECT_EQ(Prototypes::getInstance().getEnemyObject("twofaced")->getType(), "shooter.png");
}

TEST_F(CharacterFilesTest, AConfigurationMadeAfreshStartsItsPrototypesAfresh) {
    // The reference is taken before the configuration is destroyed and used throughout, so the
    // checks below look at the same Prototypes object before and after.
    Prototypes& prototypes = Prototypes::getInstance();
    ASSERT_EQ(prototypes.getPlayerCount(), 3);
    ASSERT_TRUE(prototypes.isEnemyType("walker"));
    GameConfig::destroyInstance();
    // Nothing read yet: the old configuration's prototypes must not answer for the new one.
    EXPECT_EQ(prototypes.getPlayerCount(), 0);
    EXPECT_FALSE(prototypes.isEnemyType("walker"));
    // getInstance makes the new configuration, and parseGameObjects fills the prototypes again
    // from the fixture's files.
    GameConfig::getInstance().parseGameObjects();
    EXPECT_EQ(prototypes.getPlayerCount(), 3);
    EXPECT_TRUE(prototypes.isEnemyType("walker"));
}
