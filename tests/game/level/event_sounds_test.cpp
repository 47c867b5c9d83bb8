// Each game event asks the audio engine for its own effect, named by the configuration.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/AudioEngine.h"
#include "game/level/LevelHarness.h"
#include "level/GameScene.h"
#include "objects/Block.h"
#include "objects/Player.h"

namespace {

// One row of the table: the event appears in the failure message, while the effect gives both the
// sound's file name and the name of the generated test.
struct EventSound {
    const char* event;
    const char* effect;
    // Brings the event about in the running arena, the player standing on the floor.
    std::function<void(GameScene*, LevelHarness*)> cause;
};

}  // namespace

class EventSoundsTest : public LevelHarness, public testing::WithParamInterface<EventSound> {
protected:
    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(start(), nullptr);
        step(10);
        // Starting the level and landing may request sounds too. Emptying the log here leaves only
        // what the cause requests.
        engine::AudioEngine::getInstance().clearRequestLog();
    }

public:
    using LevelHarness::place;
    using LevelHarness::player;
    using LevelHarness::step;

    // Steps until the condition holds, at most the given frames.
    void stepUntil(const std::function<bool()>& done, int frames) {
        // The condition is checked before each frame, so nothing runs if it already holds. Running
        // out of frames is not reported here; the missing effect then fails the count.
        for (int frame = 0; frame < frames && !done(); ++frame) step(1);
    }
    // Figure 2 pounds the ground from above the centre of a floor cell of row 9.
    void poundOnto(float column) {
        scene->upgradePlayer(2);
        // The figure change requests a sound of its own, which is dropped so that the log starts
        // with the pound.
        engine::AudioEngine::getInstance().clearRequestLog();
        // Cells are 32 points wide, so column 22 gives x = 720, the middle of the cell. From y =
        // 120 the dive has room to fall, and forty frames cover the fall and the impact.
        player()->setPosition(engine::Vec2(column * 32 + 16, 120));
        player()->setJumpState(GameObject::DIVE);
        step(40);
    }
};

namespace {

// The downcast holds because the test body passes itself as the harness. The causes need it to
// reach the members that EventSoundsTest makes public.
EventSoundsTest* self(LevelHarness* harness) { return static_cast<EventSoundsTest*>(harness); }

long requestsOf(const std::string& effect) {
    // The folder in front and the extension behind pin the whole name, so counting "jump" does not
    // also count "doublejump". Comparing at position 0 makes this a starts-with test, whatever
    // follows in the log line.
    const std::string prefix = "playEffect audio/" + effect + ".mp3 ";
    const auto& log = engine::AudioEngine::getInstance().getRequestLog();
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

const EventSound cases[] = {
    {"jump", "jump", [](GameScene* scene, LevelHarness*) { scene->actionUp(false); }},
    {"double jump", "doublejump",
     [](GameScene* scene, LevelHarness* h) {
         scene->actionUp(false);
         // The second press is a double jump only once the first has become JUMPING, so the cause
         // waits for that state.
         self(h)->stepUntil([h] { return self(h)->player()->getJumpState() == GameObject::JUMPING; }, 30);
         engine::AudioEngine::getInstance().clearRequestLog();  // the first press was a plain jump
         scene->actionUp(false);
     }},
    {"stomp", "stomp",
     [](GameScene* scene, LevelHarness* h) {
         self(h)->place("walker", 196, 32);
         // The walker's centre is 12 points right of where it is placed, at 208, so the player
         // drops straight onto it instead of touching its side.
         self(h)->player()->setPosition(engine::Vec2(208, 72));
         self(h)->stepUntil([scene] { return scene->getEnemiesKilled() == 1; }, 30);
     }},
    {"figure change", "change", [](GameScene* scene, LevelHarness*) { scene->upgradePlayer(2); }},
    {"ground pound", "pound", [](GameScene*, LevelHarness* h) { self(h)->poundOnto(22); }},
    // The arena's breakable floor cell is (24, 9).
    {"break", "break", [](GameScene*, LevelHarness* h) { self(h)->poundOnto(24); }},
    {"crush", "crush",
     [](GameScene*, LevelHarness* h) {
         // The reference keeps the crusher alive while its rotation is polled, even if it has left
         // the layer. Placed 40 points to the right, its centre is 56 away, inside the 64 that
         // trigger the fall.
         const engine::RefPtr<GameObject> crusher(
             self(h)->place("crusher", self(h)->player()->getPositionX() + 40, 60));
         self(h)->stepUntil([&] { return crusher->getRotation() != 0; }, 600);
     }},
};

}  // namespace

TEST_P(EventSoundsTest, TheEventRequestsItsEffectOnce) {
    GetParam().cause(scene, this);
    EXPECT_EQ(requestsOf(GetParam().effect), 1) << GetParam().event;
}

INSTANTIATE_TEST_SUITE_P(Events, EventSoundsTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<EventSound>& info) {
                             std::string name = info.param.effect;
                             // The cast to unsigned char matters because toupper is undefined for
                             // negative values. The effect names consist of letters only, as a
                             // test name requires: "doublejump" becomes "Doublejump".
                             name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
                             return name;
                         });
