/*
 * Tests parts of the launcher inside the test process, without starting the program: choosing the
 * language, reading the command line, the text form of input scripts, and passing input events on.
 * The first three turn given values into results and need no set-up. Event routing works on the
 * engine's shared Director and EventDispatcher, so its fixture prepares them before a test and
 * clears them afterwards. There a listener writes down the touches that arrive, and the tests
 * compare that list with the expected one.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "InputRouter.h"
#include "InputScript.h"
#include "Language.h"
#include "Options.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace {

using leapling::InputEvent;

// Feeds each case through both steps: preferredLanguages makes the ordered wishes from environment
// and system, and chooseLanguage picks the first one that ships. With LANGUAGE "it:de", "it" is
// not shipped, so "de" wins although LANG says English. With "pt_BR" nothing matches and English
// is the fallback. LC_ALL "C" yields English even though LANGUAGE asks for German.
TEST(LauncherLanguage, FirstPreferredLanguageThatShipsDecides) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> system;  // what SDL reports
        const char* expected;
    };
    const Case cases[] = {
        {{}, {}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, {}, "de"},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "de_DE.UTF-8"}}, {"de"}, "fr"},
        // A language the game lacks gives way to the next one the user named.
        {{{"LANGUAGE", "it:de"}, {"LANG", "en_US.UTF-8"}}, {"en", "it", "de"}, "de"},
        {{{"LANGUAGE", "pt_BR"}}, {"pt"}, "en"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "ES_es"}, {"LANG", "de_DE"}}, {}, "es"},
        {{}, {"fr", "de"}, "fr"},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}, "en"},
        {{{"LC_ALL", "C.UTF-8"}}, {}, "en"},
        {{{"LANG", "POSIX"}}, {}, "en"},
        {{{"LANG", "german"}}, {}, "en"},
    };
    // "it" and "pt" are left out on purpose for the cases above, which need a language that does
    // not ship.
    const std::vector<std::string> shipped = {"en", "de", "fr", "es"};
    for (const Case& c : cases) {
        // Stands in for getenv: nullptr for a variable that is not set, "" for one that is set but
        // empty. The returned pointer leads into the case's map, which outlives the call.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(leapling::chooseLanguage(leapling::preferredLanguages(lookup, c.system), shipped), c.expected)
            << testing::PrintToString(c.environment);
    }
    EXPECT_EQ(leapling::chooseLanguage({"fr"}, {"de", "es"}), "de") << "no English: the first shipped";
}

// Mixes "--name=value" with "--name value" in one command line. "2:3" splits into world and level,
// and "PT_br" is cut down to the lower-case "pt".
TEST(LauncherOptions, ValuesAreParsedInBothSpellings) {
    const auto parsed = leapling::parseOptions({"--window=640x480", "--level", "2:3", "--lang", "PT_br",
                                                "--frames=0", "--headless", "--report", "r.json"});
    ASSERT_EQ(parsed.error, "");
    const leapling::LauncherOptions& o = parsed.options;
    EXPECT_EQ(o.windowWidth, 640);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.launch.world, 2);
    EXPECT_EQ(o.launch.level, 3);
    EXPECT_EQ(o.launch.language, "pt");
    EXPECT_EQ(o.frames, 0);
    EXPECT_TRUE(o.launch.headless);
    EXPECT_EQ(o.report, "r.json");
    // Frames is optional: the 0 above is a value that was given, while here there is none.
    EXPECT_FALSE(leapling::parseOptions({}).options.frames.has_value());
    // A switch without a value must refuse one, and a number must be refused when text follows it,
    // instead of being read as 5.
    EXPECT_NE(leapling::parseOptions({"--headless=yes"}).error, "");
    EXPECT_NE(leapling::parseOptions({"--frames", "5x"}).error, "");
}

// Writes events as script lines and parses them again, so formatter and parser are checked against
// each other; a change to the format has to be made in both.
TEST(InputScriptText, RecordedLinesReadBackTheSame) {
    std::vector<leapling::TimedInputEvent> events = {
        {0, InputEvent(InputEvent::Type::KEY_DOWN, engine::KeyCode::KEY_ESCAPE)},
        {3, InputEvent(InputEvent::Type::TOUCH_DOWN)},
        {3, InputEvent(InputEvent::Type::KEY_UP, engine::KeyCode::KEY_SPACE)},
        {9, InputEvent(InputEvent::Type::BACKGROUND)},
        {12, InputEvent(InputEvent::Type::QUIT)},
    };
    events[1].event.touchId = 2;
    // Floats near 0.1 lie about 7.5e-9 apart, so adding 1e-8 moves to the neighbouring value.
    // Written with six digits it would read back as plain 0.1 and fail the exact comparison below.
    events[1].event.fx = 0.1f + 1e-8f;  // a float with no short decimal of its own
    events[1].event.fy = 1;
    std::string text;
    for (const auto& event : events) text += leapling::formatScriptLine(event) + "\n";
    const auto parsed = leapling::parseInputScript(text, "recorded.txt");
    ASSERT_EQ(parsed.error, "");
    // Ends the test on a different count, because the loop indexes both lists by the same number.
    ASSERT_EQ(parsed.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(parsed.events[i].frame, events[i].frame) << text;
        EXPECT_EQ(parsed.events[i].event.type, events[i].event.type) << text;
        EXPECT_EQ(parsed.events[i].event.key, events[i].event.key) << text;
        EXPECT_EQ(parsed.events[i].event.touchId, events[i].event.touchId) << text;
        EXPECT_EQ(parsed.events[i].event.fx, events[i].event.fx) << text;
        EXPECT_EQ(parsed.events[i].event.fy, events[i].event.fy) << text;
    }
}

// The event of frame 2 moves to the front, while the two of frame 5 keep their order. If those
// were swapped, the key would go up before it went down and stay held.
TEST(InputScriptText, EventsAreOrderedByFrameKeepingTheFileOrderWithinOne) {
    const auto parsed = leapling::parseInputScript("5 key-down a\n2 key-down d\n5 key-up a\n", "s.txt");
    ASSERT_EQ(parsed.events.size(), 3u);
    EXPECT_EQ(parsed.events[0].event.key, engine::KeyCode::KEY_D);
    EXPECT_EQ(parsed.events[1].event.type, InputEvent::Type::KEY_DOWN);
    EXPECT_EQ(parsed.events[2].event.type, InputEvent::Type::KEY_UP);
}

// Counts the calls, so a test can tell one notification from two.
class CountingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { ++backgrounds; }
    void applicationWillEnterForeground() override { ++foregrounds; }
    int backgrounds = 0, foregrounds = 0;
};

// A running scene on a 200 x 100 pixel screen showing 400 x 200 points, with a listener that
// writes down what it hears.
class Routing : public ::testing::Test {
protected:
    // Starts with a reset so that nothing from an earlier test remains in the shared Director. The
    // scene is run and one loop step made before the listener is attached to it.
    void SetUp() override {
        engine::Director& director = engine::Director::getInstance();
        director.reset();
        director.setFrameSize(engine::Size(200, 100));
        director.setDesignResolutionSize(400, 200, engine::ResolutionPolicy::EXACT_FIT);
        scene = engine::Scene::create();
        director.runWithScene(scene.get());
        director.mainLoopStep();
        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const auto& touches) { record("began", touches); };
        listener->onTouchesMoved = [this](const auto& touches) { record("moved", touches); };
        listener->onTouchesEnded = [this](const auto& touches) { record("ended", touches); };
        listener->onTouchesCancelled = [this](const auto& touches) { record("cancelled", touches); };
        engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, scene.get());
    }
    // The listener's callbacks hold a pointer to this fixture, which is destroyed after the test,
    // so they must be removed from the shared dispatcher first.
    void TearDown() override {
        engine::EventDispatcher::getInstance().removeAllEventListeners();
        scene = nullptr;
        engine::Director::getInstance().reset();
    }
    // Adds one entry per touch, such as "began 1 100,150"; int() cuts off fractions, so the tests
    // use positions that come out whole.
    void record(const char* phase, const std::vector<engine::Touch*>& touches) {
        for (engine::Touch* touch : touches)
            heard.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " " +
                            std::to_string(int(touch->getLocation().x)) + "," +
                            std::to_string(int(touch->getLocation().y)));
    }
    // fx and fy are fractions of the screen, measured from the top left corner.
    static InputEvent touch(InputEvent::Type type, int id, float fx, float fy) {
        InputEvent event(type);
        event.touchId = id;
        event.fx = fx;
        event.fy = fy;
        return event;
    }

    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> heard;
};

// On 400 x 200 points the touch at 0.25, 0.25 lands at x = 0.25 * 400 = 100 and y = 200 - 0.25 *
// 200 = 150. The corner 1, 1 becomes 400,0, since y grows upwards in design points.
TEST_F(Routing, TouchesArriveInDesignPointsWithYUpAndInOrder) {
    // No application is needed, as this test delivers touches and no background or foreground
    // events.
    leapling::InputRouter router(nullptr);
    router.deliver(touch(InputEvent::Type::TOUCH_MOVE, 1, 0.5f, 0.5f));  // never went down: dropped
    router.deliver(touch(InputEvent::Type::TOUCH_DOWN, 1, 0.25f, 0.25f));
    router.deliver(touch(InputEvent::Type::TOUCH_MOVE, 1, 0.5f, 0));
    router.deliver(touch(InputEvent::Type::TOUCH_UP, 1, 1, 1));
    router.deliver(touch(InputEvent::Type::TOUCH_UP, 1, 1, 1));  // already up: dropped
    const std::vector<std::string> expected = {"began 1 100,150", "moved 1 200,200", "ended 1 400,0"};
    EXPECT_EQ(heard, expected);
}

// A repeated event of the same kind must not reach the application again, so both counters stop at
// 1. The held touch ends as cancelled at its last position, 0.5 * 400 = 200 and 200 - 0.5 * 200 =
// 100, and the second BACKGROUND must not cancel it again.
TEST_F(Routing, BackgroundIsReportedOnceAndCancelsHeldTouches) {
    CountingApplication application;
    leapling::InputRouter router(&application);
    router.deliver(touch(InputEvent::Type::TOUCH_DOWN, 0, 0.5f, 0.5f));
    router.deliver(InputEvent(InputEvent::Type::BACKGROUND));  // focus lost and minimised
    router.deliver(InputEvent(InputEvent::Type::BACKGROUND));
    EXPECT_EQ(application.backgrounds, 1);
    router.deliver(InputEvent(InputEvent::Type::FOREGROUND));
    router.deliver(InputEvent(InputEvent::Type::FOREGROUND));
    EXPECT_EQ(application.foregrounds, 1);
    router.deliver(touch(InputEvent::Type::TOUCH_UP, 0, 0.5f, 0.5f));  // its touch was cancelled
    const std::vector<std::string> expected = {"began 0 200,100", "cancelled 0 200,100"};
    EXPECT_EQ(heard, expected);
}

}  // namespace
