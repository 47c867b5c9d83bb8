/*
 * Steps the director by hand and checks what each frame does to updates, actions, autoreleased
 * objects and scene changes. JournalNode objects append their events to one vector in the fixture,
 * so expectations compare order as well as occurrence. Tests usually clear that journal once the
 * scene is built, which keeps the setup's own events out. Steps stand for time: at the usual 60 a
 * second, a MoveBy of 60 units over one second moves one unit a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/actions/Actions.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/TestSupport.h"
#include "engine/platform/Director.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;
using testing_support::RunningSceneTest;

// Records its life cycle and updates into a shared journal.
class JournalNode : public Node {
public:
    // The new node's only reference belongs to the autorelease pool, so the next drain destroys it
    // unless a parent or a RefPtr has retained it.
    static JournalNode* create(const std::string& name, std::vector<std::string>& journal) {
        auto* node = new JournalNode(name, journal);
        node->autorelease();
        return node;
    }
    void update(float) override {
        _journal.push_back(_name + " update");
        // Runs after the update is recorded, so whatever the callback does to the tree follows it
        // in the journal.
        if (onUpdate) onUpdate();
    }
    void onEnter() override {
        Node::onEnter();
        _journal.push_back(_name + " enter");
    }
    void onExit() override {
        Node::onExit();
        _journal.push_back(_name + " exit");
    }
    ~JournalNode() override { _journal.push_back(_name + " destroyed"); }
    std::function<void()> onUpdate;

private:
    JournalNode(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    std::string _name;
    // Not owned. The vector must outlive the node, whose destructor still writes to it; the
    // fixture's journal lasts until after TearDown.
    std::vector<std::string>& _journal;
};

class DirectorLoop : public RunningSceneTest {
protected:
    Director& director = Director::getInstance();
    std::vector<std::string> journal;
};

TEST_F(DirectorLoop, ScheduledUpdatesRunInOrderOfScheduling) {
    auto* a = JournalNode::create("a", journal);
    auto* b = JournalNode::create("b", journal);
    scene->addChild(a);
    scene->addChild(b);
    // Scheduled in the reverse of the order in which the nodes were added, so the result can only
    // come from scheduling.
    b->scheduleUpdate();
    a->scheduleUpdate();
    journal.clear();
    step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"b update", "a update"}));
}

TEST_F(DirectorLoop, NodeRemovedByAnEarlierUpdateIsNotUpdated) {
    auto* a = JournalNode::create("a", journal);
    auto* b = JournalNode::create("b", journal);
    auto* c = JournalNode::create("c", journal);
    for (auto* node : {a, b, c}) {
        scene->addChild(node);
        node->scheduleUpdate();
    }
    a->onUpdate = [&] { b->removeFromParent(); };
    // Drops the pool's references and leaves the scene as the nodes' owner. b is then destroyed in
    // the middle of the step, before c is updated, and not at its end.
    AutoreleasePool::drain();
    journal.clear();
    step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a update", "b exit", "b destroyed", "c update"}));
}

TEST_F(DirectorLoop, NodeRemovingItselfDuringItsUpdateIsSafe) {
    auto* a = JournalNode::create("a", journal);
    scene->addChild(a);
    a->scheduleUpdate();
    a->onUpdate = [a] { a->removeFromParent(); };
    AutoreleasePool::drain();
    journal.clear();
    // A second step shows that nothing of the node is still scheduled: another update would add a
    // line.
    step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a update", "a exit", "a destroyed"}));
}

TEST_F(DirectorLoop, StoppedLoopStepsNothing) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director.stopAnimation();
    step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(director.getTotalFrames(), 0u);
    director.startAnimation();
    // The action picks up from its start and does not catch up on the stopped steps: 10 steps of
    // one unit give 10.
    step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(director.getTotalFrames(), 10u);
}

TEST_F(DirectorLoop, FrameIntervalIsTheStepOfEveryAction) {
    Node* node = Node::create();
    scene->addChild(node);
    // A step now stands for 1/30 s, so the action moves 2 units a step: 30 after 15 steps and 60
    // after 30.
    director.setAnimationInterval(1.0 / 30);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    step(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    step(15);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3f);
}

TEST_F(DirectorLoop, AutoreleasedObjectsGoAtTheEndOfTheStep) {
    JournalNode::create("loose", journal);
    step(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"loose destroyed"}));
}

TEST_F(DirectorLoop, ReplaceSceneSwapsInTheNextStep) {
    auto* first = JournalNode::create("first", journal);
    scene->addChild(first);
    Scene* next = Scene::create();
    next->addChild(JournalNode::create("second", journal));
    director.replaceScene(next);
    // replaceScene only notes the change, so code that calls it during a frame carries on with its
    // scene still running.
    EXPECT_EQ(director.getRunningScene(), scene);
    journal.clear();
    step(1);
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_EQ(journal, (std::vector<std::string>{"first exit", "second enter", "first destroyed"}));
}

// A 1 x 1 opaque PNG.
void writeDot(const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    // ASSERT_EQ leaves the function on failure, which is why this helper has to return void.
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

TEST_F(DirectorLoop, ImagesOnlyTheOutgoingSceneHeldLeaveTheCacheWithIt) {
    testing_support::TempDir dir;
    writeDot(dir.file("gone.png"));
    writeDot(dir.file("kept.png"));
    FileUtils::getInstance().setSearchPaths({dir.path().string() + "/"});
    TextureCache& cache = TextureCache::getInstance();
    Scene* first = Scene::create();
    first->addChild(Sprite::create("gone.png"));
    director.replaceScene(first);
    step(1);
    Scene* next = Scene::create();
    next->addChild(Sprite::create("kept.png"));
    ASSERT_NE(cache.getTextureForKey("gone.png"), nullptr);
    director.replaceScene(next);
    step(1);
    // The swap lets go of the first scene and with it the last user of this image. The other image
    // already belongs to a sprite in the next scene, so it has to survive the same clean-up.
    EXPECT_EQ(cache.getTextureForKey("gone.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("kept.png"), nullptr);
    // The cache and the search paths are singletons, so entries pointing into this test's
    // directory must not reach the next test.
    cache.removeAllTextures();
    FileUtils::getInstance().reset();
}

TEST_F(DirectorLoop, FadeTransitionSwapsUnderFullBlack) {
    auto* first = JournalNode::create("first", journal);
    scene->addChild(first);
    // An endless action cannot finish by itself, so a count of 0 after the swap has to come from
    // the scene's clean-up.
    first->runAction(RepeatForever::create(MoveBy::create(1, Vec2(60, 0))));
    // Keeps the node alive past the swap, so its actions can still be counted and no line about
    // its destruction enters the journal.
    RefPtr<JournalNode> keepFirst(first);
    Scene* next = Scene::create();
    auto* second = JournalNode::create("second", journal);
    next->addChild(second);
    director.replaceScene(next, 1.0f);
    EXPECT_TRUE(director.isInTransition());
    journal.clear();

    // A one-second transition is 30 steps out and 30 steps in. After 15 the fade is half way, at
    // 255 * 15 / 30 = 127.5, hence 128 give or take 1.
    step(15);
    EXPECT_NEAR(director.getTransitionFadeOpacity(), 128, 1);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_NEAR(first->getPositionX(), 15, 1e-3f) << "the old scene runs on while fading out";
    // Step 29 is the last before full black and nothing has changed yet; step 30 reaches 255 and
    // swaps the scenes.
    step(14);
    EXPECT_TRUE(journal.empty());
    step(1);
    EXPECT_EQ(director.getTransitionFadeOpacity(), 255);
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_EQ(journal, (std::vector<std::string>{"first exit", "second enter"}));
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u) << "the old scene was cleaned up";
    step(15);
    EXPECT_NEAR(director.getTransitionFadeOpacity(), 128, 1);
    step(15);
    EXPECT_EQ(director.getTransitionFadeOpacity(), 0);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_TRUE(second->isRunning());
}

TEST_F(DirectorLoop, ReplacingTheRunningSceneWithItselfChangesNothing) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director.replaceScene(scene);
    // A restarted scene would lose its action or its progress; 30 steps of one unit show that it
    // simply went on.
    step(30);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
}

TEST_F(DirectorLoop, ReplacingBackToTheRunningSceneDuringAFadeKeepsItRunning) {
    auto* node = JournalNode::create("node", journal);
    scene->addChild(node);
    node->scheduleUpdate();
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    director.replaceScene(Scene::create(), 0.5f);
    step(5);
    director.replaceScene(scene, 0.5f);
    journal.clear();
    // With the 5 steps before it this makes 60, the whole second of the action, so the node
    // reaches 60. The journal was cleared in between, which leaves 55 updates to count.
    step(55);
    EXPECT_EQ(director.getRunningScene(), scene);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3f) << "its action ran to the end";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "node update"), 55);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "node exit"), 0);
}

TEST_F(DirectorLoop, RunWithSceneWhileRunningReplaces) {
    // Holds a reference so that the old scene can still be asked whether it is running after the
    // director has let it go.
    RefPtr<Scene> first(scene);
    Scene* next = Scene::create();
    director.runWithScene(next);
    step(1);
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_FALSE(first->isRunning());
}

TEST_F(DirectorLoop, ScenesAndLayersFillTheVisibleArea) {
    director.setFrameSize(Size(1280, 720));
    // The height of 320 is fixed, so the scale is 720 / 320 = 2.25 and the visible width is 1280 /
    // 2.25 = 568.889, wider than the 480 asked for.
    director.setDesignResolutionSize(480, 320, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(Scene::create()->getContentSize().width, 568.889f, 1e-2f);
}

}  // namespace
