// Building a level from its map: placement, counters, the held start, and refusing levels that
// cannot be played.
#include <algorithm>

#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Bullet.h"
#include "objects/GameObject.h"
#include "objects/Player.h"
#include "progress/Gamedata.h"

namespace {

int countGameObjects(const GameScene* level) {
    int count = 0;
    for (const auto& node : level->getGameObjectVector())
        count += dynamic_cast<GameObject*>(node.get()) != nullptr;
    return count;
}

bool logged(const std::string& fragment) {
    const auto& lines = engine::loggedLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace

using LevelLoadingTest = LevelHarness;

TEST_F(LevelLoadingTest, ALevelIsHeldUntilHandedOverThenCountsPlayTime) {
    engine::Scene* created = GameScene::createScene(1, 0);
    ASSERT_NE(created, nullptr);
    engine::Director::getInstance().runWithScene(created);
    auto* level = dynamic_cast<GameScene*>(created->getChildByTag(998));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isPaused());
    step(30);
    EXPECT_EQ(level->getElapsedTime(), 0.0);
    level->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    step(60);
    EXPECT_FALSE(level->isPaused());
    EXPECT_NEAR(level->getElapsedTime(), 1.0, 1e-6);
}

TEST_F(LevelLoadingTest, ThePlayerStandsWithItsBottomLeftCornerOnTheMapPoint) {
    ASSERT_NE(start(), nullptr);
    // The "player" object of the arena is the cell (3, 8): bottom-left (96, 32); the figure is
    // 24 x 24 points.
    EXPECT_EQ(player()->getPosition(), engine::Vec2(108, 44));
    EXPECT_EQ(player()->getId(), 0);
}

TEST_F(LevelLoadingTest, MapObjectsBecomeClonesAndCountTowardsTheTotals) {
    ASSERT_NE(start(0, 0), nullptr);
    // The first level places a player, a coin, the finish, one walker and an unknown name.
    EXPECT_EQ(scene->getEnemiesTotal(), 1);
    EXPECT_EQ(scene->getCoinsTotal(), 1);
    EXPECT_EQ(countGameObjects(scene), 4);
}

TEST_F(LevelLoadingTest, ANamelessObjectIsSkippedWithALogLine) {
    ASSERT_NE(start(1, 2), nullptr);
    EXPECT_EQ(scene->getCoinsTotal(), 1);
    EXPECT_EQ(countGameObjects(scene), 2);
    EXPECT_TRUE(logged("img/small/brokenobjects.tmx: gameObjects object 1 has no name"));
}

TEST_F(LevelLoadingTest, LevelsThatCannotBePlayedAreRefusedWithTheReason) {
    struct Case {
        int world, level;
        const char* reason;
    };
    const Case cases[] = {
        {1, 1, "img/small/noplayer.tmx: no \"player\" object"},
        {1, 3, "img/small/twoplayers.tmx: more than one \"player\" object"},
        {1, 4, "img/small/missing.tmx: the map does not load"},
        {1, 9, "world 1 has no level 9"},
        {1, -1, "world 1 has no level -1"},
        {7, 0, "world 7 does not exist"},
    };
    const int worlds = GameConfig::getInstance().getWorldCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_EQ(GameScene::createScene(c.world, c.level, true, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Refusing an unknown world must not grow the catalogue by an empty one.
    EXPECT_EQ(GameConfig::getInstance().getWorldCount(), worlds);
}

TEST_F(LevelLoadingTest, TheSavedFigureIsPlayedAndAnUnknownOneFallsBackToFigureZero) {
    Gamedata::getInstance().setPlayerId(1);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(player()->getId(), 1);
    // The gunner's bullet is in the object layer, at rest.
    ASSERT_EQ(player()->getAmmoVector().size(), 1u);
    EXPECT_EQ(player()->getAmmoVector()[0]->getParent(), scene->getGameLayer());
    engine::Director::getInstance().reset();

    Gamedata::getInstance().setPlayerId(7);
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(player()->getId(), 0);
    EXPECT_TRUE(logged("saved figure 7"));
}
