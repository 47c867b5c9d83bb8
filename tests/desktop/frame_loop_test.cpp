/*
 * Runs scripted input through the real frame loop with a 32 x 32 offscreen renderer and checks on
 * which step each event lands and when the loop stops. The fixture puts a scene on the Director
 * singleton; its helper parses a script, gives the events to a new loop and router, and returns
 * the number of frames run. Key callbacks fill a list that the tests compare afterwards. The
 * Director is reset before and after each test, because its frame total dates the notes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameLoop.h"
#include "InputScript.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

// A headless loop over a running scene whose keyboard listener notes how many steps had run
// when each key arrived.
class HeadlessLoop : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director& director = engine::Director::getInstance();
        director.reset();
        director.setFrameSize(engine::Size(32, 32));
        director.setDesignResolutionSize(32, 32, engine::ResolutionPolicy::EXACT_FIT);
        renderer = engine::Renderer::createOffscreen(32, 32);
        scene = engine::Scene::create();
        director.runWithScene(scene.get());
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode) { heard.push_back("down after " + steps()); };
        keys->onKeyReleased = [this](engine::KeyCode) { heard.push_back("up after " + steps()); };
        engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, scene.get());
    }
    void TearDown() override {
        // The key callbacks hold a pointer to this fixture, so they are removed before it is
        // destroyed.
        engine::EventDispatcher::getInstance().removeAllEventListeners();
        scene = nullptr;
        engine::Director::getInstance().reset();
    }
    static std::string steps() { return std::to_string(engine::Director::getInstance().getTotalFrames()); }

    // Without a limit, the script or the scene has to end the run, or this call does not return.
    long long run(const std::string& script, std::optional<long long> limit) {
        leapling::LoopSettings settings;
        settings.script = leapling::parseInputScript(script, "test.txt").events;
        settings.frameLimit = limit;
        leapling::InputRouter router(nullptr);
        leapling::FrameLoop loop(std::move(settings), *renderer, router, nullptr);
        loop.run();
        return loop.getFramesRun();
    }

    std::unique_ptr<engine::Renderer> renderer;
    engine::RefPtr<engine::Scene> scene;
    std::vector<std::string> heard;
};

TEST_F(HeadlessLoop, EventsOfFrameNArriveBeforeStepN) {
    // The limit of 5 lets frames 0 to 4 run. Both events of frame 3 come with three steps done, in
    // the order of the script.
    EXPECT_EQ(run("0 key-down a\n3 key-up a\n3 key-down d\n9 key-up d\n", 5), 5);
    const std::vector<std::string> expected = {"down after 0", "up after 3", "down after 3"};
    EXPECT_EQ(heard, expected);  // frame 9 never came
}

TEST_F(HeadlessLoop, QuitAtFrameNEndsTheRunBeforeStepN) {
    // The key-up shares frame 4 with the quit but stands after it, so it is not heard. Steps 0 to
    // 3 have run by then, which makes four.
    EXPECT_EQ(run("2 key-down a\n4 quit\n4 key-up a\n", std::nullopt), 4);
    EXPECT_EQ(heard, std::vector<std::string>{"down after 2"});
    EXPECT_EQ(engine::Director::getInstance().getTotalFrames(), 4u);
}

TEST_F(HeadlessLoop, ScreenshotOfFrameNShowsItDrawn) {
    testing_support::TempDir dir;
    EXPECT_EQ(run("1 screenshot " + dir.file("one.png") + "\n", 2), 2);
    EXPECT_GT(testing_support::readFile(dir.file("one.png")).size(), 8u);
}

TEST_F(HeadlessLoop, DirectorsEndStopsTheLoopAfterThatFrame) {
    scene->scheduleOnce([](float) { engine::Director::getInstance().end(); }, 0);
    // The limit of 100 is a backstop: if end() did not stop the loop, the result would be 100
    // instead of a hang.
    EXPECT_EQ(run("", 100), 1);  // without a delay the callback runs in the first step
}

}  // namespace
