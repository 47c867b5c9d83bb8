/*
 * Runs animate and follow actions on a live scene and checks what they leave on their targets
 * after a counted number of steps. The animate tests put a sprite on a spare frame, play three
 * other frames over it and look at which frame it shows. The follow tests move a hero node,
 * advance the scene and read the position the layer was given, since the layer moves only when the
 * action is stepped. Both fixtures build their nodes on the scene that RunningSceneTest::SetUp
 * prepares, so that call must come first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/assets/Animation.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;
using testing_support::RunningSceneTest;

class AnimateTest : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        Texture* atlas = Texture::createFromPixels(4, 1, std::vector<uint32_t>(4, 0xffffffff));
        for (int i = 0; i < 4; ++i) frames.push_back(SpriteFrame::create(atlas, Rect(i, 0, 1, 1)));
        // The sprite starts on frames[3], which the animation never uses, so a restored original
        // cannot be mistaken for a frame of the animation.
        sprite = Sprite::createWithSpriteFrame(frames[3]);
        scene->addChild(sprite);
    }

    // Three frames of 0.1 s (six steps) each, played twice.
    Animation* animation(bool restore) {
        Animation* a = Animation::createWithSpriteFrames({frames[0], frames[1], frames[2]}, 0.1f, 2);
        a->setRestoreOriginalFrame(restore);
        return a;
    }

    std::vector<SpriteFrame*> frames;  // held by the sprite frames' texture users and the pool
    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayThroughEveryLoop) {
    sprite->runAction(Animate::create(animation(false)));
    // Each pair is a step and the frame index due then. Samples fall mid-frame to keep clear of
    // rounding at the edges: frame 0 covers steps 0 to 6 and is read at 3, and the second loop
    // starts at 18, so step 21 shows frame 0 again.
    const std::vector<std::pair<int, int>> expected = {{3, 0}, {9, 1}, {15, 2}, {21, 0}, {27, 1}, {33, 2}};
    int frame = 0;
    for (const auto& [at, shown] : expected) {
        step(at - frame);
        frame = at;
        EXPECT_EQ(sprite->getSpriteFrame(), frames[shown]) << "at step " << at;
    }
    // Step 33 plus 10 is 43, past the 36 steps that two loops of three frames take.
    step(10);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[2]) << "the last frame stays";
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    sprite->runAction(Animate::create(animation(true)));
    step(3);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[0]);
    step(40);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[3]);
}

TEST_F(AnimateTest, StoppedByTagMidRunRestoresToo) {
    sprite->runAction(Animate::create(animation(true)))->setTag(300);
    step(9);
    EXPECT_EQ(sprite->getSpriteFrame(), frames[1]);
    sprite->stopActionByTag(300);
    // No step runs between the stop and this check, so stopping must itself put the frame back.
    EXPECT_EQ(sprite->getSpriteFrame(), frames[3]);
}

TEST_F(AnimateTest, PlainNodeTargetIsReportedAndIgnored) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animation(false)));
    step(40);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

class FollowTest : public RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        world = Layer::create();
        scene->addChild(world);
        hero = Node::create();
        world->addChild(hero);
    }
    Layer* world = nullptr;
    Node* hero = nullptr;
};

TEST_F(FollowTest, KeepsTheFollowedNodeCentred) {
    world->runAction(Follow::create(hero));
    hero->setPosition(500, 300);
    step(1);
    // The layer moves opposite to the hero, measured from the view's centre at (160, 120): a hero
    // at (500, 300) gives (-340, -180).
    EXPECT_EQ(world->getPosition(), Vec2(160 - 500, 120 - 300));
    EXPECT_EQ(hero->convertToWorldSpace(Vec2::ZERO), Vec2(160, 120));
}

TEST_F(FollowTest, BoundaryKeepsTheViewInsideTheLevel) {
    world->runAction(Follow::create(hero, Rect(0, 0, 1000, 240)));
    struct Case {
        float heroX, worldX;
    };
    // The layer's x may run from 0 down to 320 - 1000 = -680. Hero 100 asks for 60 and is held at
    // 0, 500 gives -340 freely, and 990 asks for -830 and is held at -680.
    for (const Case& c : {Case{100, 0}, Case{500, -340}, Case{990, -680}}) {
        hero->setPosition(c.heroX, 200);
        step(1);
        EXPECT_FLOAT_EQ(world->getPositionX(), c.worldX) << "hero at " << c.heroX;
        EXPECT_FLOAT_EQ(world->getPositionY(), 0) << "the level is exactly one screen high";
    }
}

TEST_F(FollowTest, BoundaryNarrowerThanTheScreenIsCentred) {
    world->runAction(Follow::create(hero, Rect(0, 0, 200, 240)));
    hero->setPosition(150, 0);
    step(1);
    // (320 - 200) / 2 = 60, whatever the hero's x.
    EXPECT_FLOAT_EQ(world->getPositionX(), 60);
}

TEST_F(FollowTest, FollowsANodeNestedInsideTheTarget) {
    Node* objects = Node::create();
    objects->setPosition(40, 0);
    world->addChild(objects);
    hero->removeFromParent();
    hero = Node::create();
    objects->addChild(hero);
    hero->setPosition(200, 120);
    world->runAction(Follow::create(hero));
    step(1);
    // The hero's place is taken in the layer's space, through its parent: 40 + 200 = 240 across,
    // and 120 up, which is already the centre.
    EXPECT_EQ(world->getPosition(), Vec2(160 - 240, 0));
}

TEST_F(FollowTest, EndsWhenTheFollowedNodeLeaves) {
    world->runAction(Follow::create(hero));
    step(1);
    hero->removeFromParent();
    step(1);
    EXPECT_EQ(world->getNumberOfRunningActions(), 0u);
}

}  // namespace
