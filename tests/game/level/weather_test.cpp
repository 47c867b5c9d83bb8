// The light weather kinds: how much of the screen they take, which way they go, that they come
// back in and stay the same run after run, and how a world's weather falls on its levels. The
// presentation fixture's world 2 ("Cave") has "embers" for its levels: "Glow" names none,
// "Draught" has "wind" and "Still" has "none".
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "game/level/LevelHarness.h"
#include "game/level/PresentationContent.h"
#include "level/BackgroundNode.h"
#include "level/GameScene.h"
#include "level/Weather.h"

namespace {

constexpr int CAVE = 2, GLOW = 0, DRAUGHT = 1, STILL = 2;
const engine::Size screen(480, 320);
constexpr float unit = 32;

// Sixty steps of 1/60 s with the camera standing still.
void advanceSeconds(Weather* weather, int seconds, const engine::Vec2& camera = engine::Vec2::ZERO) {
    for (int i = 0; i < 60 * seconds; ++i) weather->advance(1.0f / 60, camera);
}

engine::Vec2 centre(const Weather* weather) {
    engine::Vec2 sum;
    for (const Weather::Mote& mote : weather->getMotes()) sum += mote.position;
    return sum / static_cast<float>(weather->getMotes().size());
}

}  // namespace

TEST(Weather, EachKindGoesItsWayThinlyAndComesBackIn) {
    struct Case {
        const char* kind;
        engine::Vec2 heading;  // the way its motes go, roughly
    } cases[] = {{"embers", {0, 1}}, {"wind", {-1, 0}}, {"drizzle", {0, -1}}, {"ash", {0, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Weather* weather = Weather::create(c.kind, screen, unit);
        ASSERT_NE(weather, nullptr);
        const size_t count = weather->getMotes().size();
        ASSERT_GT(count, 3u);
        // Never more than a few hundredths of the screen covered: the play stays in full view.
        float covered = 0;
        for (const Weather::Mote& mote : weather->getMotes()) covered += mote.size.width * mote.size.height;
        EXPECT_LT(covered, 0.03f * screen.width * screen.height);
        // Over a tenth of a second every mote moves along its kind's way.
        const std::vector<Weather::Mote> before = weather->getMotes();
        weather->advance(0.1f, engine::Vec2::ZERO);
        for (size_t i = 0; i < count; ++i) {
            const engine::Vec2 moved = weather->getMotes()[i].position - before[i].position;
            if (moved.length() > screen.width / 2) continue;  // came back in at the far edge
            EXPECT_GT(moved.x * c.heading.x + moved.y * c.heading.y, 0) << "mote " << i;
        }
        // A minute later, and after the camera has jumped far away (a restart), as many motes
        // are there, all on the screen or just off its edge.
        advanceSeconds(weather, 60);
        weather->advance(1.0f / 60, engine::Vec2(-50 * screen.width, 20 * screen.height));
        ASSERT_EQ(weather->getMotes().size(), count);
        for (const Weather::Mote& mote : weather->getMotes()) {
            EXPECT_TRUE(mote.position.x > -3 * unit && mote.position.x < screen.width + 3 * unit &&
                        mote.position.y > -3 * unit && mote.position.y < screen.height + 3 * unit);
        }
    }
    EXPECT_EQ(Weather::create("snow", screen, unit), nullptr);  // the particle systems' kinds
    EXPECT_EQ(Weather::create("Embers", screen, unit), nullptr);
}

TEST(Weather, TheSameRunGivesTheSameWeatherAndTheCameraDriftsIt) {
    Weather* first = Weather::create("ash", screen, unit);
    Weather* second = Weather::create("ash", screen, unit);
    Weather* followed = Weather::create("ash", screen, unit);
    const std::vector<Weather::Mote> start = first->getMotes();
    advanceSeconds(first, 5);
    advanceSeconds(second, 5);
    // The camera goes 60 points right in the first frame and stays there.
    followed->advance(0, engine::Vec2::ZERO);
    advanceSeconds(followed, 5, engine::Vec2(60, 0));
    ASSERT_EQ(first->getMotes().size(), second->getMotes().size());
    for (size_t i = 0; i < first->getMotes().size(); ++i) {
        EXPECT_EQ(first->getMotes()[i].position, second->getMotes()[i].position);
        EXPECT_EQ(first->getMotes()[i].alpha, second->getMotes()[i].alpha);
    }
    // Half the camera's way back: the motes hang behind the play. Those that fell out of the
    // bottom and came back in at the top (somewhere else across) are left out, and so are those
    // the drift took round the side.
    int compared = 0;
    for (size_t i = 0; i < first->getMotes().size(); ++i) {
        const float dx = followed->getMotes()[i].position.x - first->getMotes()[i].position.x;
        if (first->getMotes()[i].position.y > start[i].position.y || std::abs(dx) > screen.width / 2)
            continue;
        EXPECT_NEAR(dx, -30, 0.01f) << "mote " << i;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

class WorldWeatherTest : public LevelHarness {
protected:
    std::vector<std::string> searchPaths() const override { return presentationSearchPaths(); }
};

TEST_F(WorldWeatherTest, ALevelHasItsWorldsWeatherUnlessItNamesItsOwn) {
    const struct {
        int level;
        const char* kind;                                                            // empty: no weather
    } cases[] = {{GLOW, "embers"}, {DRAUGHT, "wind"}, {STILL, ""}, {-1, "embers"}};  // -1: a map file
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        BackgroundNode* background = BackgroundNode::createWithWorldAndLevelId(CAVE, c.level);
        ASSERT_NE(background, nullptr);
        const Weather* weather = background->getWeather();
        EXPECT_EQ(weather != nullptr ? weather->getKind() : "", c.kind);
        for (engine::Node* child : background->getChildren())
            EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child), nullptr);
    }
}

TEST_F(WorldWeatherTest, TheWeatherMovesWithThePlayAndStandsWhileItIsPaused) {
    GameScene* level = start(CAVE, GLOW);
    ASSERT_NE(level, nullptr);
    const Weather* weather = level->getBackground()->getWeather();
    ASSERT_NE(weather, nullptr);
    engine::Vec2 at = centre(weather);
    step(30);
    EXPECT_GT(centre(weather).y, at.y);  // embers rise
    level->menuPauseCallback(nullptr);
    at = centre(weather);
    step(30);
    EXPECT_EQ(centre(weather), at);
}
