// A map object's own properties (set in the editor) reach the object it places.
#include "engine/base/ValueMap.h"
#include "game/level/LevelHarness.h"
#include "level/ObjectProperties.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"

namespace {

engine::ValueMap mapObject(engine::ValueMap properties) {
    properties.insert({{"id", "7"}, {"name", ""}, {"type", "walker"}, {"x", "0"}, {"y", "0"}, {"gid", "30"}});
    return properties;
}

}  // namespace

class ObjectPropertiesTest : public LevelHarness {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(startProtected(), nullptr);
    }
    template <typename Kind>
    Kind* placed(const std::string& name, float x, float y, engine::ValueMap properties) {
        PlacementReading r = readPlacement(mapObject(std::move(properties)), name);
        EXPECT_EQ(r.problems, std::vector<std::string>{}) << name;
        Kind* object = static_cast<Kind*>(place(name, x, y));
        object->place(r.placement);
        return object;
    }
};

TEST_F(ObjectPropertiesTest, ValuesThatDoNotFitTheCharacterAreReportedByName) {
    struct Case {
        const char* character;
        engine::ValueMap properties;
        std::vector<std::string> problems;
    } cases[] = {
        {"walker", {{"direction", "right"}}, {}},
        {"walker", {{"direction", "up"}}, {"property \"direction\" \"up\": a walker goes left or right"}},
        {"walker", {{"speeed", "3"}}, {"property \"speeed\" means nothing for a walker; it is ignored"}},
        {"shooter",
         {{"direction", "left"}},
         {"property \"direction\" means nothing for a shooter; it is ignored"}},
        {"shooter", {{"delay", "0"}}, {"property \"delay\" \"0\": the delay is a number of seconds above 0"}},
        {"lift", {{"direction", "down"}, {"range", "1.5"}}, {}},
        {"lift", {{"direction", "left"}}, {"property \"direction\" \"left\": a lift goes up or down"}},
        {"mover",
         {{"range", "2 tiles"}},
         {"property \"range\" \"2 tiles\": the range is a number of tiles above 0"}},
        {"crusher", {{"delay", "0"}, {"range", "3"}}, {}},
        {"coin", {{"range", "3"}}, {"property \"range\" means nothing for a coin; it is ignored"}},
        {"coin", {{"secret", "true"}}, {}},
        {"coin", {{"secret", "yes"}}, {"property \"secret\" \"yes\": a secret is true or false"}},
        {"walker", {{"secret", "true"}}, {"property \"secret\" means nothing for a walker; it is ignored"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPlacement(mapObject(c.properties), c.character).problems, c.problems) << c.character;
    EXPECT_EQ(unreadProperties(mapObject({{"key", "hint_walk"}})),
              std::vector<std::string>{"property \"key\" means nothing here; it is ignored"});
}

TEST_F(ObjectPropertiesTest, AWalkerSetToTheRightStartsThatWay) {
    Enemy* walker = placed<Enemy>("walker", 300, 32, {{"direction", "right"}});
    const float startX = walker->getPositionX();
    step(20);
    EXPECT_EQ(walker->getHeadingState(), GameObject::RIGHT);
    // x speed 5 builds up towards 26.7 points a second; twenty frames from rest cover 5.375.
    EXPECT_NEAR(walker->getPositionX() - startX, 5.375f, 0.05f);
}

TEST_F(ObjectPropertiesTest, AMoversRangeSetsHowFarItGoesBeforeTurning) {
    // Speed 5 covers 5/400 tiles a frame: two tiles take 160 frames, then it turns.
    Block* mover = placed<Block>("mover", 300, 150, {{"direction", "right"}, {"range", "2"}});
    const float startX = mover->getPositionX();
    step(160);
    EXPECT_EQ(mover->getHeadingState(), GameObject::RIGHT);
    const float tile = 32;
    EXPECT_NEAR(mover->getPositionX() - startX, 2 * tile, tile / 4);  // its speed builds up at first
    step(1);
    EXPECT_EQ(mover->getHeadingState(), GameObject::LEFT);
}

TEST_F(ObjectPropertiesTest, ALiftSetToGoDownFirstGoesDown) {
    Block* lift = placed<Block>("lift", 300, 200, {{"direction", "down"}});
    const float startY = lift->getPositionY();
    step(30);
    // y speed 3 builds up towards 14.4 points a second; thirty frames from rest cover 5.13.
    EXPECT_NEAR(startY - lift->getPositionY(), 5.13f, 0.05f);
}

TEST_F(ObjectPropertiesTest, ACrushersReachAndDelayDecideWhenItDrops) {
    const float px = player()->getPositionX();
    // Three tiles to the right: out of the usual reach of two, within a reach of four.
    Block* crusher = placed<Block>("crusher", px + 3 * 32 - 16, 200, {{"range", "4"}, {"delay", "0.5"}});
    step(30);
    EXPECT_EQ(crusher->getAttackTrigger(), 0);  // set off, waiting half a second
    step(1);
    EXPECT_EQ(crusher->getAttackTrigger(), 100);
}

TEST_F(ObjectPropertiesTest, AShootersDelayIsTheTimeBetweenVolleys) {
    Enemy* shooter = placed<Enemy>("shooter", 250, 32, {{"delay", "2"}});
    step(12);  // one squash of 0.1 s, then the volley
    ASSERT_TRUE(shooter->getAmmoVector()[0]->isVisible());
    // Two seconds from the volley, which came within those 12 frames (a random wait is 300 or more).
    EXPECT_GE(shooter->getActionCounter(), 120 - 12);
    EXPECT_LT(shooter->getActionCounter(), 120);
}
