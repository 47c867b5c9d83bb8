/*
 * Runs actions on nodes of a live scene and checks what the nodes look like after a chosen number
 * of frames. Most tests add a node to the fixture's scene, start actions on it, advance time with
 * step() and read back position, opacity or the count of running actions. A step is 1/60 s, so a
 * one-second move of 60 units advances one unit a frame, which the expected figures rely on. Two
 * action classes defined here record progress or take up an unusual size. The allocation tests
 * bracket their measured part with a start and a stop of the counter, and everything that may
 * allocate has to happen before the start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCount.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningScene.h"

namespace {

using namespace engine;
using testing_support::RunningSceneTest;

using ActionManagerTest = RunningSceneTest;

// Both actions last 60 frames. The move is stopped at frame 30 and leaves the node at x = 30,
// while the fade goes on to opacity 0 and then drops out of the count by itself.
TEST_F(ActionManagerTest, StopByTagMidRunFreezesOnlyThatAction) {
    Node* node = Node::create();
    scene->addChild(node);
    Action* move = node->runAction(MoveBy::create(1, Vec2(60, 0)));
    move->setTag(7);
    node->runAction(FadeOut::create(1))->setTag(8);
    step(30);
    EXPECT_EQ(node->getActionByTag(7), move);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionManagerTest, ActionStillRunningIsNotStartedAgain) {
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    // The reference keeps the action alive after it has finished, so that it can be started again
    // further down.
    const RefPtr<Action> move = first->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Earlier lines are dropped so that the count below covers just the two refused starts, one on
    // the same node and one on another.
    clearLoggedLines();
    first->runAction(move.get());
    second->runAction(move.get());
    EXPECT_EQ(loggedLines().size(), 2u);
    step(30);
    // Still one unit a frame: the refused second start neither restarted the move nor made it
    // advance twice.
    EXPECT_NEAR(first->getPositionX(), 30, 1e-3f);
    EXPECT_EQ(second->getPositionX(), 0);
    step(30);
    second->runAction(move.get());  // finished: it may run again
    step(60);
    EXPECT_NEAR(second->getPositionX(), 60, 1e-3f);
}

TEST_F(ActionManagerTest, StopAllByTagLeavesOtherTags) {
    Node* node = Node::create();
    scene->addChild(node);
    // Tag 2 goes to the middle action, tag 1 to the first and third. Left alone, the three moves
    // would add up to 30; with tag 1 stopped, the remaining one gives 10.
    for (int i = 0; i < 3; ++i) node->runAction(MoveBy::create(1, Vec2(10, 0)))->setTag(i == 1 ? 2 : 1);
    node->stopAllActionsByTag(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

TEST_F(ActionManagerTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // These 30 frames would complete the half-second move if they counted. After the node enters,
    // 15 frames bring it to 15, so the action started from its beginning.
    step(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0);
    scene->addChild(node);
    step(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);
}

TEST_F(ActionManagerTest, PausedNodeHoldsItsActionsUntilResumed) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    step(10);
    node->pause();
    // The paused frames are not caught up later: 10 frames before the pause and 50 after it make
    // the full 60.
    step(20);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    node->resume();
    step(50);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionManagerTest, RemoveSelfRemovesWithCleanupAndEndsTheSequence) {
    Node* node = Node::create();
    scene->addChild(node);
    // This reference keeps the node alive once the scene lets go of it, so the checks after the
    // removal can still read it.
    RefPtr<Node> watch(node);
    bool ranAfterRemoval = false;
    node->runAction(Sequence::create(
        {DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ranAfterRemoval = true; })}));
    // An endless second action cannot finish by itself, so a count of 0 after the removal shows
    // that the cleanup stopped it.
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    // The delay of 0.1 s is 6 frames: after 5 the node is still in the scene, and the next one
    // removes it.
    step(5);
    EXPECT_EQ(node->getParent(), scene);
    step(1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(node->isRunning());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(ranAfterRemoval);
    // A few more frames give the manager time to drop what it held; the one reference left is the
    // test's own.
    step(10);
    EXPECT_EQ(watch->getReferenceCount(), 1u) << "the manager let go of the removed node";
}

TEST_F(ActionManagerTest, CallbackMayStopAndRemoveOtherNodesMidStep) {
    Node* first = Node::create();
    Node* second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    second->runAction(MoveBy::create(1, Vec2(60, 0)));
    // The callback runs while the manager is working through its targets, and it changes both the
    // running actions and the scene's children. The second node's move starts first, so there is
    // an action to stop.
    first->runAction(CallFunc::create([this, second] {
        second->stopAllActions();
        second->removeFromParent();
        scene->addChild(Node::create());
    }));
    step(3);
    // The first node and the one added by the callback remain.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
}

TEST_F(ActionManagerTest, ActionStoppingItselfInItsCallbackIsSafe) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    // The callback stops the very action that is calling it. Without that stop the endless repeat
    // would call it once a frame, 5 times in 5 steps.
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] {
        ++calls;
        node->stopAllActions();
    })})));
    step(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionManagerTest, ClonesRunIndependentlyOfTheOriginal) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto* original = Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(0, 30))});
    a->runAction(original);
    step(30);
    // The clone is taken when the original is halfway, at the start of its upward part. It still
    // begins with the first part: 30 frames later b has moved right by 30 and not up, while a has
    // finished its climb.
    b->runAction(original->clone());
    step(30);
    EXPECT_NEAR(a->getPositionY(), 30, 1e-3f);
    EXPECT_NEAR(b->getPositionX(), 30, 1e-3f);
    EXPECT_NEAR(b->getPositionY(), 0, 1e-3f);
}

TEST_F(ActionManagerTest, ScheduleOnceCallsBackAfterTheDelay) {
    Node* node = Node::create();
    scene->addChild(node);
    // The negative start value tells "not called yet" from any delay the callback could be given.
    float delay = -1;
    node->scheduleOnce([&](float d) { delay = d; }, 0.5f, 3);
    // Half a second is 30 frames, so the call is still pending after 29 and can be found under its
    // tag, 3.
    step(29);
    EXPECT_LT(delay, 0);
    EXPECT_NE(node->getActionByTag(3), nullptr);
    step(1);
    EXPECT_FLOAT_EQ(delay, 0.5f);
}

// A user-defined interval action: records the progress it is given.
class Recorder : public ActionInterval {
public:
    // The new action goes to the autorelease pool, so the caller need not release it. The vector
    // is kept by reference and must outlive the action and its clones.
    static Recorder* create(float duration, std::vector<float>& seen) {
        auto* recorder = new Recorder(seen);
        recorder->initWithDuration(duration);
        recorder->autorelease();
        return recorder;
    }
    void update(float t) override { _seen.push_back(t); }
    // A clone writes to the same vector as its original, so progress is collected in one place
    // whichever copy runs.
    Recorder* clone() const override { return create(_duration, _seen); }

private:
    explicit Recorder(std::vector<float>& seen) : _seen(seen) {}
    std::vector<float>& _seen;
};

TEST_F(ActionManagerTest, UserDefinedIntervalActionGetsProgressInsideComposites) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> seen;
    node->runAction(
        Repeat::create(Sequence::create({DelayTime::create(0.05f), Recorder::create(0.05f, seen)}), 2));
    // Delay and recorder take 3 frames each, so two rounds fill 12 frames. In a round the recorder
    // sees 0 on the frame where the delay ends, then 1/3, 2/3 and 1: four values, eight over both
    // rounds.
    step(12);
    ASSERT_EQ(seen.size(), 8u) << "an inner action starting on a frame boundary sees t = 0 there";
    const std::vector<float> expected = {0, 1.0f / 3, 2.0f / 3, 1, 0, 1.0f / 3, 2.0f / 3, 1};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3f) << "call " << i;
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// What a jump, a hit or a coin makes: composites of a few actions, run on nodes that get actions
// now and then.
TEST_F(ActionManagerTest, EffectsComingAndGoingAllocateNothingOnceTheirMemoryHasGrown) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 3; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
    }
    int ended = 0;
    const auto effects = [&] {
        for (Node* node : nodes) {
            // Each round starts from the same scale, and the sequence ends by bringing it back to
            // 1.
            node->setScale(1);
            node->runAction(Sequence::create(
                {ScaleTo::create(0.05f, 2), ScaleTo::create(0.05f, 1), CallFunc::create([&] { ++ended; })}));
            node->runAction(Spawn::create({FadeOut::create(0.05f), MoveBy::create(0.05f, Vec2(1, 0))}));
        }
        // The longer effect lasts 0.1 s, 6 frames, so 12 frames let everything finish before the
        // next round starts.
        step(12);
    };
    // Two uncounted rounds let the memory grow to what a round needs; the third, counted one has
    // to manage with that.
    effects();
    effects();
    leapling::startCountingAllocations();
    effects();
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
    // Three nodes finish one sequence in each of three rounds.
    EXPECT_EQ(ended, 9);
    for (Node* node : nodes) {
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getScale(), 1);
    }
}

// An action of a size no action had before, as a level's first effect of a kind is.
class Wide : public ActionInstant {
public:
    static Wide* create() {
        auto* action = new Wide();
        action->autorelease();
        return action;
    }
    void update(float) override {}
    Wide* clone() const override { return create(); }

private:
    // Nothing reads these bytes; they are there to make the object large.
    char _payload[440] = {};
};

// Nodes that never ran actions before start their first effects, one of them more than the
// usual few at once, and their entries come back through compaction: with entries made ahead,
// none of it allocates.
TEST_F(ActionManagerTest, EntriesMadeAheadLetNewNodesStartEffectsWithoutAllocating) {
    std::vector<Node*> nodes;
    std::vector<RefPtr<Action>> effects;
    for (int i = 0; i < 5; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
        // The moves are made before counting starts and held by reference, so the measured part
        // covers starting and running them, not creating them. The first node gets six, the other
        // four one each.
        for (int k = 0; k < (i == 0 ? 6 : 1); ++k) effects.emplace_back(MoveBy::create(0.05f, Vec2(1, 0)));
    }
    ActionManager::getInstance().reserveTargets(nodes.size());
    leapling::startCountingAllocations();
    // Walks the flat list in the order it was filled: entries 0 to 5 belong to the first node, 6
    // to 9 to the others.
    size_t next = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int k = 0; k < (i == 0 ? 6 : 1); ++k) nodes[i]->runAction(effects[next++].get());
    step(12);
    // Creating an action of a new size also falls within the counted part, so it too must not
    // allocate.
    Wide::create();
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
    for (Node* node : nodes) EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Six moves of one unit run side by side on this node and add up.
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 6);
}

// Children beyond those a composite holds inside itself.
TEST_F(ActionManagerTest, LongSequencesAndSpawnsRunEveryChild) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<FiniteTimeAction*> steps, together;
    for (int i = 0; i < 9; ++i) {
        steps.push_back(MoveBy::create(0.05f, Vec2(1, 0)));
        // The spawned moves have different lengths and end at frames 3, 6 and so on up to 27. Nine
        // steps of 3 frames make the sequence last 27 frames as well, so 60 frames cover both, and
        // a lost child would leave x or y below 9.
        together.push_back(MoveBy::create(0.05f * float(i + 1), Vec2(0, 1)));
    }
    node->runAction(Sequence::create(steps));
    node->runAction(Spawn::create(together));
    step(60);
    EXPECT_NEAR(node->getPositionX(), 9, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 9, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionCreation, InvalidArgumentsGiveNull) {
    // One null among valid children is enough to make the whole composite null.
    EXPECT_EQ(Sequence::create({MoveBy::create(1, Vec2(1, 1)), nullptr}), nullptr);
    EXPECT_EQ(Spawn::create({nullptr}), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Blink::create(1, 0), nullptr);
    EXPECT_EQ(Follow::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    // There is no scene fixture here, so the test empties the pool of the actions it created, such
    // as the move passed to the failed sequence.
    AutoreleasePool::drain();
}

// A sequence adds its children, 0.5 + 0.25 = 0.75; a repeat multiplies, 4 × 0.75 = 3; a spawn
// takes its longest child, 2 rather than 0.75.
TEST(ActionCreation, DurationsAddUpThroughComposites) {
    auto* sequence = Sequence::create({MoveBy::create(0.5f, Vec2()), DelayTime::create(0.25f)});
    EXPECT_FLOAT_EQ(sequence->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(Repeat::create(sequence, 4)->getDuration(), 3);
    EXPECT_FLOAT_EQ(Spawn::create({DelayTime::create(2), sequence})->getDuration(), 2);
    // The pool is emptied last because the sequence is used by two composites above and must live
    // until both are checked.
    AutoreleasePool::drain();
}

}  // namespace
