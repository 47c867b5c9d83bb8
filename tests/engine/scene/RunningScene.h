#pragma once

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

// A running scene on a small design screen (320 x 240 points, one pixel per point), stepped at
// the director's fixed 1/60 s; everything is torn down after each test.
class RunningSceneTest : public ::testing::Test {
protected:
    static constexpr float WIDTH = 320, HEIGHT = 240;

    void SetUp() override {
        auto& director = engine::Director::getInstance();
        director.reset();
        director.setFrameSize(engine::Size(WIDTH, HEIGHT));
        director.setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::SHOW_ALL);
        scene = engine::Scene::create();
        director.runWithScene(scene);
    }

    void TearDown() override {
        engine::Director::getInstance().reset();
        engine::EventDispatcher::getInstance().removeAllEventListeners();
        engine::AutoreleasePool::drain();
    }

    static void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep();
    }

    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
