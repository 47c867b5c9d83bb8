#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "support/TestSupport.h"

class GameObject;
class GameScene;
class Player;

// The fixture content (tests/fixtures/game) loaded as the boot scene would, on a 480 x 320
// screen whose tile unit is 32 points, with the saved progress in a fresh folder. World 1,
// level 0 is the arena: a floor along the bottom row (its top at y 32), a platform, a hazard
// cell, one breakable and one pass-through floor cell; the player starts at (108, 44).
class LevelHarness : public ::testing::Test {
protected:
    // Long enough that contacts in a test never cost a life unless the test wants them to.
    static constexpr int protectedForever = 100000;

    void SetUp() override;
    void TearDown() override;
    // Where the content is found, first match winning; fixtures that add content go before
    // tests/fixtures/game.
    virtual std::vector<std::string> searchPaths() const;

    // Creates the level and runs it as the launcher's --level does: playing at once. Null, with a
    // failure naming the reason, when the level is refused: callers assert on it, so a refused level
    // fails its test instead of crashing the whole program.
    GameScene* start(int world = 1, int level = 0);
    // start(), ten frames to settle, and the player protected for good: the set-up of tests about
    // other objects. Null when the level is refused.
    GameScene* startProtected();
    // Frames of the director's fixed 1/60 s step.
    void step(int frames = 1);
    // A clone of the named prototype (enemy, block or upgrade) placed with its bottom-left
    // corner at (x, y), as the map would place it.
    GameObject* place(const std::string& name, float x, float y);
    Player* player() const;

    testing_support::TempDir data;
    GameScene* scene = nullptr;
};
