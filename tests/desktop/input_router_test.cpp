// Input events routed to the engine: touches in design points, the background once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputRouter.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace {

using leapling::InputEvent;

// Counts the calls, so that a test can tell one report from two.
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
    void SetUp() override {
        engine::Director& director = engine::Director::getInstance();
        director.reset();
        director.setFrameSize(engine::Size(200, 100));
        // Points and pixels differ by a factor of two on purpose: a router that passed on pixels
        // would give half of each expected coordinate.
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
    void TearDown() override {
        // The touch callbacks hold a pointer to this fixture, so the listener has to go before the
        // fixture does.
        engine::EventDispatcher::getInstance().removeAllEventListeners();
        scene = nullptr;
        engine::Director::getInstance().reset();
    }
    // Adds one line per touch, made of phase, id and position, such as "began 1 100,150". The
    // listener gets its touches in groups, and the loop flattens them into one list in order of
    // arrival. The cast to int cuts off fractions, so the tests use positions that fall on whole
    // points.
    void record(const char* phase, const std::vector<engine::Touch*>& touches) {
        for (engine::Touch* touch : touches)
            heard.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " " +
                            std::to_string(int(touch->getLocation().x)) + "," +
                            std::to_string(int(touch->getLocation().y)));
    }
    // The position is given as fractions of the window, measured from its top left corner, so the
    // same event fits a window of whatever size.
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

// A touch down at 0.25, 0.25 becomes x = 0.25 * 400 = 100 and y = (1 - 0.25) * 200 = 150, because
// design points count upwards from the bottom. For the same reason the fraction 0 is the top edge
// at 200 and the fraction 1 the bottom edge at 0. The id goes through unchanged.
TEST_F(Routing, TouchesArriveInDesignPointsWithYUpAndInOrder) {
    // Touches need no application, so null is enough here; the background test passes a real one.
    leapling::InputRouter router(nullptr);
    router.deliver(touch(InputEvent::Type::TOUCH_MOVE, 1, 0.5f, 0.5f));  // never went down: dropped
    router.deliver(touch(InputEvent::Type::TOUCH_DOWN, 1, 0.25f, 0.25f));
    router.deliver(touch(InputEvent::Type::TOUCH_MOVE, 1, 0.5f, 0));
    router.deliver(touch(InputEvent::Type::TOUCH_UP, 1, 1, 1));
    router.deliver(touch(InputEvent::Type::TOUCH_UP, 1, 1, 1));  // already up: dropped
    const std::vector<std::string> expected = {"began 1 100,150", "moved 1 200,200", "ended 1 400,0"};
    EXPECT_EQ(heard, expected);
}

// The first background event cancels the held touch where it was, at 0.5 * 400 = 200 and 0.5 * 200
// = 100, and tells the application. The second finds it already in the background and changes
// nothing, so SDL's separate events for one minimise stay a single report. Foreground is counted
// once in the same way. Coming back does not revive the touch, which is why the late touch-up adds
// no line.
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
