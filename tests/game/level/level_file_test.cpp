// A map of the editor's played straight from its file, reloaded when it is saved.
#include <filesystem>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "game/level/LevelHarness.h"
#include "game/level/PresentationContent.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "level/LevelFile.h"
#include "level/LevelPreview.h"
#include "level/MapWatch.h"
#include "objects/Enemy.h"
#include "objects/Player.h"

namespace fs = std::filesystem;

// Runs each test against its own copy of a map file, so that save() can rewrite it while a level
// plays. play() builds the level and puts it on the Director, save() changes the file under it,
// and step() gives the running scene the time to notice. After a reload the old level pointer is
// stale for checks, so tests fetch the new one through running().
class LevelFileTest : public LevelHarness {
protected:
    // The fixture map as Tiled saved it, with its tile sets where it finds them.
    void SetUp() override {
        LevelHarness::SetUp();
        fs::create_directories(data.path() / "game/img/small");
        // copy_file without options throws if the target exists, so the data folder must not hold
        // this picture yet.
        fs::copy_file(testing_support::fixture("game/img/small/tiles.png"),
                      data.path() / "game/img/small/tiles.png");
        // Without the recursive option only the files directly in the folder are copied, not those
        // of subfolders.
        fs::copy(testing_support::fixture("levelfile"), data.path() / "levelfile");
        map = (data.path() / "levelfile/playtest.tmx").string();
        // Kept unchanged as the base of every edited text, and saved again to undo an edit.
        original = testing_support::readFile(map);
    }
    void TearDown() override {
        // The restart setting lives outside the fixture, so it is put back here; TearDown also
        // runs after a failed ASSERT, which keeps AT_PLAYER from leaking into the next test.
        setLevelFileRestart(LevelFileRestart::AT_START);
        LevelHarness::TearDown();
    }

    // A world of -1 leaves the choice to the map; any other number passed here overrides it. On
    // failure the error text is reported and nullptr returned, because an ASSERT cannot be used in
    // a function that returns a value.
    GameScene* play(int world = -1) {
        std::string error;
        engine::Scene* created = createLevelFileScene({map, world}, error);
        EXPECT_NE(created, nullptr) << error;
        if (created == nullptr) return nullptr;
        engine::Director::getInstance().runWithScene(created);
        step(1);
        return running();
    }
    // Also stores the level in scene, so call it after a reload and before reading scene.
    GameScene* running() { return scene = GameScene::getRunningLevel(); }
    // A save as the editor makes it: the whole file anew, with a later time.
    void save(const std::string& text) {
        testing_support::writeFile(map, text);
        // The growing offset keeps two saves apart even when they fall within one tick of the file
        // clock: the first is stamped 1 second ahead, the second 2.
        fs::last_write_time(map, fs::last_write_time(map) + std::chrono::seconds(++saves));
    }
    std::string withExtraCoin() const {
        std::string text = original;
        // Replacing zero characters inserts the coin ahead of object 4. The map must contain that
        // text, since a failed find would make replace throw.
        text.replace(text.find("  <object id=\"4\""), 0,
                     "  <object id=\"5\" gid=\"4\" x=\"224\" y=\"288\" width=\"32\" height=\"32\"/>\n");
        return text;
    }
    MapWatch* watch() const {
        // The scene is asked for anew on each call, because a reload puts another one in its
        // place; only its direct children are searched.
        for (engine::Node* child : engine::Director::getInstance().getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<MapWatch*>(child)) return found;
        return nullptr;
    }

    std::string map;
    std::string original;
    int saves = 0;
};

TEST_F(LevelFileTest, TheMapPlaysInTheWorldItNamesWithItsIconsAndProperties) {
    GameScene* level = play();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getWorldID(), 1);  // its "world" property
    EXPECT_EQ(level->getLevelID(), -1);
    EXPECT_EQ(level->getCoinsTotal(), 2);  // tile objects named by their icon's type
    EXPECT_EQ(level->getEnemiesTotal(), 1);
    // The player icon's bottom-left corner is the bottom-left corner of its cell.
    EXPECT_FLOAT_EQ(player()->getPositionX() - player()->getContentSize().width / 2, 96);
    for (const auto& node : level->getGameObjectVector())
        if (auto* walker = dynamic_cast<Enemy*>(node.get()))
            EXPECT_EQ(walker->getHeadingState(), GameObject::RIGHT);

    engine::Director::getInstance().reset();
    EXPECT_EQ(play(0)->getWorldID(), 0);  // --world wins over the map's choice
}

TEST_F(LevelFileTest, SettingsThatMeanNothingAreLoggedWithTheObjectIdAndLeftOut) {
    std::string text = original;
    // The 13 characters are the whole of value="right", quotes included.
    text.replace(text.find("value=\"right\""), 13, "value=\"up\"");
    save(text);
    // Cleared just before the load, so that a matching line can only come from it.
    engine::clearLoggedLines();
    GameScene* level = play();
    ASSERT_NE(level, nullptr);
    const std::string expected =
        "playtest.tmx: gameObjects/object id 4: property \"direction\" \"up\": a walker goes left or right";
    bool logged = false;
    for (const std::string& line : engine::loggedLines())
        logged = logged || line.find(expected) != std::string::npos;
    EXPECT_TRUE(logged) << expected;
    // The untouched map would give RIGHT, so LEFT shows that the bad value was dropped and the
    // walker kept its default.
    for (const auto& node : level->getGameObjectVector())
        if (auto* walker = dynamic_cast<Enemy*>(node.get()))
            EXPECT_EQ(walker->getHeadingState(), GameObject::LEFT);
}

TEST_F(LevelFileTest, ASaveReloadsTheLevelWithinASecondAtTheStartOrWhereThePlayerIs) {
    GameScene* first = play();
    ASSERT_NE(first, nullptr);
    const float startX = player()->getPositionX();
    save(withExtraCoin());
    // Sixty steps are one second of game time, the limit in the test's name.
    step(60);
    GameScene* second = running();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getCoinsTotal(), 3);
    EXPECT_FLOAT_EQ(player()->getPositionX(), startX);

    // Set before the save, so that the coming reload already follows it.
    setLevelFileRestart(LevelFileRestart::AT_PLAYER);
    player()->setPosition(engine::Vec2(startX + 200, player()->getPositionY()));
    // Saving the original takes the extra coin out again, so the total falling from 3 to 2 proves
    // that the file was read anew.
    save(original);
    step(60);
    ASSERT_NE(running(), second);
    EXPECT_EQ(scene->getCoinsTotal(), 2);
    EXPECT_NEAR(player()->getPositionX(), startX + 200, 10);  // where it stood, give or take a step's fall
}

TEST_F(LevelFileTest, ABrokenSaveShowsWhyAndTheLastGoodLevelPlaysOn) {
    GameScene* good = play();
    ASSERT_NE(good, nullptr);
    // Each case pairs a broken text with a fragment its status must show: first a file cut off
    // halfway, then one whose object 1, the player, is cut out up to where object 2 begins.
    struct Case {
        std::string text;
        const char* shown;
    } cases[] = {
        {original.substr(0, original.size() / 2), "playtest.tmx"},
        {std::string(original).replace(
             original.find("  <object id=\"1\""),
             original.find("  <object id=\"2\"") - original.find("  <object id=\"1\""), ""),
         "no \"player\" object"},
    };
    for (const Case& c : cases) {
        save(c.text);
        step(60);
        EXPECT_EQ(running(), good) << c.shown;
        ASSERT_NE(watch(), nullptr);
        const std::string status = watch()->getStatusText();
        EXPECT_NE(status.find("not loaded: "), std::string::npos) << status;
        EXPECT_NE(status.find(c.shown), std::string::npos) << status;
    }
    // The same pointer alone could also mean a frozen level, so the play time must grow as well.
    const double playedFor = good->getElapsedTime();
    step(30);
    EXPECT_EQ(running(), good);
    EXPECT_GT(good->getElapsedTime(), playedFor);  // it plays on
    save(original);
    step(60);
    EXPECT_NE(running(), good);  // fixed, it loads again
}

// With the shipped fonts, so that the status line is drawn.
class LevelFileStatusTest : public LevelFileTest {
protected:
    std::vector<std::string> searchPaths() const override { return presentationSearchPaths(); }
};

TEST_F(LevelFileStatusTest, TheStatusLineStandsUnderTheHudBarAndInsideTheScreen) {
    GameScene* level = play();
    ASSERT_NE(level, nullptr);
    ASSERT_NE(watch(), nullptr);
    step(1);
    const engine::Label* status = nullptr;
    for (engine::Node* child : watch()->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) status = label;
    ASSERT_NE(status, nullptr);
    const engine::Size screen = engine::Director::getInstance().getVisibleSize();
    const float bar = level->getHUD()->getBarHeight();
    ASSERT_GT(bar, 0);
    const engine::Rect box = status->getBoundingBox();
    EXPECT_LE(box.getMaxY(), screen.height - bar);  // on the small screen it once ran through the counters
    EXPECT_GE(box.getMinX(), 0);
    EXPECT_LE(box.getMaxX(), screen.width);
}

TEST_F(LevelFileTest, ALostLevelSavesNothingAndPlaysTheFileAgain) {
    GameScene* first = play();
    ASSERT_NE(first, nullptr);
    // Ends the level by hand instead of having the player die.
    first->resumeSceneCallback(GameScene::GAME_OVER);
    EXPECT_EQ(first->getOutcome(), GameScene::OutcomeEnum::LOST);
    step(60);
    EXPECT_EQ(running(), first);  // a look at the end first
    EXPECT_EQ(engine::Director::getInstance().getRunningScene()->getChildByName("level lost"), nullptr);
    // With the 60 steps before, this makes 150, or 2.5 seconds: the restart must come after the
    // first second and by then.
    step(90);
    ASSERT_NE(running(), first);
    EXPECT_EQ(scene->getOutcome(), GameScene::OutcomeEnum::PLAYING);
}

TEST_F(LevelFileTest, APictureOfTheLevelHasEveryTileAndObjectWhereTheLevelDrawsIt) {
    GameScene* level = play();
    ASSERT_NE(level, nullptr);
    const LevelPicture picture = pictureOfLevel(*level);
    ASSERT_EQ(picture.width, 30 * 32);
    ASSERT_EQ(picture.height, 10 * 32);
    // The picture's pixel at a point of the level (y up from the map's bottom) against the texel
    // the sprite there shows.
    auto pixelAt = [&](float x, float y) {
        // Picture rows run from the top down, so y is turned over: the point (168, 24) in a
        // picture 320 high is row 295, column 168.
        return picture.pixels[size_t(picture.height - 1 - int(y)) * picture.width + size_t(x)];
    };
    // Here u and v are fractions of the sprite from its bottom-left corner. Texture rows run down,
    // hence 1 - v: a v of 0.25 lies three quarters down the texture rectangle.
    auto texelOf = [](const engine::Sprite& sprite, float u, float v) {
        const engine::Rect r = sprite.getTextureRect();
        const auto* texture = sprite.getTexture();
        const int tx = int(r.origin.x + u * r.size.width), ty = int(r.origin.y + (1 - v) * r.size.height);
        return texture->getPixels()[size_t(ty) * texture->getPixelsWide() + tx];
    };
    // The floor along the bottom row, drawn from the bottom row of cells up.
    const engine::Sprite* floor = level->getTileMap()->getLayer("tileLayer")->getTileAt(engine::Vec2(5, 9));
    ASSERT_NE(floor, nullptr);
    // Cell rows count from the top, so row 9 of 10 is the bottom one; cell (5, 9) covers x 160 to
    // 192 and y 0 to 32.
    EXPECT_EQ(pixelAt(5 * 32 + 8, 24), texelOf(*floor, 8 / 32.0f, 24 / 32.0f));
    // Each object's sprite over its box, the player's and the coins' alike.
    for (const auto& node : level->getGameObjectVector()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node.get());
        if (sprite == nullptr || !sprite->isVisible()) continue;
        const engine::Rect box = sprite->getBoundingBox();
        for (float u : {0.3f, 0.5f, 0.7f}) {
            // A flipped sprite is drawn mirrored, so the point at 0.3 of its box shows the texel
            // at 0.7.
            const uint32_t texel = texelOf(*sprite, sprite->isFlippedX() ? 1 - u : u, 0.5f);
            // The top byte is the alpha. Only opaque texels are compared, since others let what
            // lies behind them into the picture's pixel.
            if ((texel >> 24) == 255)
                EXPECT_EQ(pixelAt(box.origin.x + u * box.size.width, box.getMidY()), texel);
        }
    }
}
