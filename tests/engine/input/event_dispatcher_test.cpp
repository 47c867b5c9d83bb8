/*
 * Drives the dispatcher singleton with synthetic keys, touches and accelerations and compares who
 * answers, in what order. Listeners made by the fixture's helpers append their node's name to one
 * vector, so a single comparison covers order, phase and silence. They are attached to nodes,
 * whose place in the running scene decides both priority and whether they are called. A touch is
 * followed by its id from began to ended, and the answer a listener gives at began decides whether
 * it hears the rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningScene.h"

namespace {

using namespace engine;
using testing_support::RunningSceneTest;

class EventDispatch : public RunningSceneTest {
protected:
    void TearDown() override {
        // The dispatcher is a singleton, so a test that disabled it would otherwise silence the
        // ones that follow.
        dispatcher.setEnabled(true);
        RunningSceneTest::TearDown();
    }

    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    std::vector<std::string> heard;

    Node* addNode(Node* parent, int z, const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    EventListenerKeyboard* listenKeys(Node* node) {
        auto* listener = EventListenerKeyboard::create();
        // The node is captured as a raw pointer. A RefPtr here would let a node's own listener
        // keep it alive, and ListenersGoAwayWithTheirNode needs the node to die once it has left
        // the scene.
        listener->onKeyPressed = [this, node](KeyCode) { heard.push_back(node->getName()); };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // claim is the answer given at began; only a listener that answered true hears the later
    // phases. swallow takes effect only together with a claim. The touch callbacks set here leave
    // out onTouchCancelled, which a test adds when it wants to hear it.
    EventListenerTouchOneByOne* listenTouch(Node* node, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node, claim](Touch*) {
            heard.push_back(node->getName() + " began");
            return claim;
        };
        listener->onTouchMoved = [this, node](Touch*) { heard.push_back(node->getName() + " moved"); };
        listener->onTouchEnded = [this, node](Touch*) { heard.push_back(node->getName() + " ended"); };
        dispatcher.addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
};

TEST_F(EventDispatch, FrontMostNodeHearsFirstWithoutAnyDraw) {
    Node* back = addNode(scene, 0, "back");
    Node* front = addNode(scene, 5, "front");
    Node* behind = addNode(scene, -1, "behind");
    Node* frontChild = addNode(back, 0, "back's child");
    Node* underParent = addNode(front, -1, "under front");
    // Listeners are added in an order that differs from the expected one, so registration order
    // cannot produce the result.
    for (Node* node : {static_cast<Node*>(scene), back, behind, front, frontChild, underParent}) {
        if (node == scene) node->setName("scene");
        listenKeys(node);
    }
    dispatcher.dispatchKeyPressed(KeyCode::KEY_SPACE);
    // This is painting order reversed. A child with negative z lies under its parent and the
    // others lie over it, so from back to front the nodes are behind, scene, back, back's child,
    // under front, front.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"front", "under front", "back's child", "back", "scene", "behind"}));
}

TEST_F(EventDispatch, RemovedInvisibleAndDetachedNodesHearNothing) {
    Node* removed = addNode(scene, 0, "removed");
    Node* hidden = addNode(scene, 0, "hidden");
    Node* hiddenParent = addNode(scene, 0, "hidden parent");
    Node* underHidden = addNode(hiddenParent, 0, "under hidden");
    Node* kept = addNode(scene, 0, "kept");
    RefPtr<Node> detached = Node::create();
    detached->setName("detached");
    for (Node* node : {removed, hidden, underHidden, kept, detached.get()}) listenKeys(node);
    // Keeps the node alive after it leaves its parent, so the test covers a living node outside
    // the scene and not a destroyed one.
    RefPtr<Node> keepRemoved(removed);
    removed->removeFromParent();
    hidden->setVisible(false);
    hiddenParent->setVisible(false);
    dispatcher.dispatchKeyPressed(KeyCode::KEY_A);
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST_F(EventDispatch, DisabledListenersAndDispatcherStaySilent) {
    Node* node = addNode(scene, 0, "node");
    // Two listeners share the node and the first is disabled, so the first press is heard once.
    // The second press meets a disabled dispatcher and adds nothing, which leaves a total of 1.
    listenKeys(node)->setEnabled(false);
    listenKeys(node);
    dispatcher.dispatchKeyPressed(KeyCode::KEY_A);
    dispatcher.setEnabled(false);
    dispatcher.dispatchKeyPressed(KeyCode::KEY_A);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventDispatch, ListenersGoAwayWithTheirNode) {
    Node* node = addNode(scene, 0, "node");
    listenKeys(node);
    EXPECT_EQ(dispatcher.getListenerCount(), 1u);
    node->removeFromParent();
    // Leaving the scene need not destroy the node, since the pool may still have a reference from
    // its creation. The drain drops that one, and the listener goes with the node.
    AutoreleasePool::drain();
    EXPECT_EQ(dispatcher.getListenerCount(), 0u);
}

TEST_F(EventDispatch, ListenerHoldingTheLastReferenceToAnotherListeningNodeIsRemovedSafely) {
    Node* owner = addNode(scene, 0, "owner");
    RefPtr<Node> held = Node::create();
    listenKeys(held.get());
    auto* listener = EventListenerKeyboard::create();
    // The lambda's copy of held becomes the last reference once held is cleared and the pool is
    // drained. Destroying owner then takes down this listener, its lambda and the captured node in
    // turn, so the second listener is removed while the first removal is still under way.
    listener->onKeyPressed = [held](KeyCode) {};
    dispatcher.addEventListenerWithSceneGraphPriority(listener, owner);
    held = nullptr;
    AutoreleasePool::drain();
    // Both listeners are still there after the drain, which shows that the lambda alone keeps the
    // second node alive.
    EXPECT_EQ(dispatcher.getListenerCount(), 2u);
    owner->removeFromParent();
    AutoreleasePool::drain();
    EXPECT_EQ(dispatcher.getListenerCount(), 0u) << "both went, the second from inside the first's removal";
}

TEST_F(EventDispatch, ListenersRemovedOrLeavingDuringDispatchAreNotCalled) {
    Node* front = addNode(scene, 1, "front");
    Node* back = addNode(scene, 0, "back");
    EventListenerKeyboard* backListener = listenKeys(back);
    Node* middle = addNode(scene, 0, "middle");
    listenKeys(middle);
    auto* frontListener = EventListenerKeyboard::create();
    // Runs first because front has the highest z. When it returns, one listener has been removed
    // outright and another's node has left the scene, both after the dispatch began, so an order
    // worked out beforehand has to be checked again before each call.
    frontListener->onKeyPressed = [&](KeyCode) {
        heard.push_back("front");
        dispatcher.removeEventListener(backListener);
        back->removeFromParent();
        middle->removeFromParent();  // a popup closing: it leaves the scene but stays alive
    };
    dispatcher.addEventListenerWithSceneGraphPriority(frontListener, front);
    RefPtr<Node> keepMiddle(middle);
    dispatcher.dispatchKeyPressed(KeyCode::KEY_D);
    EXPECT_EQ(heard, (std::vector<std::string>{"front"}));
}

TEST_F(EventDispatch, SwallowedTouchStaysWithTheFrontClaimant) {
    Node* back = addNode(scene, 0, "back");
    Node* front = addNode(scene, 1, "front");
    // back would claim the touch too, but front is asked first and swallows it, so back does not
    // even hear began.
    listenTouch(back, true, false);
    listenTouch(front, true, true);
    dispatcher.dispatchTouchesBegan({{1, Vec2(5, 5)}});
    dispatcher.dispatchTouchesMoved({{1, Vec2(6, 5)}});
    dispatcher.dispatchTouchesEnded({{1, Vec2(7, 5)}});
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(EventDispatch, UnswallowedTouchReachesEveryClaimant) {
    Node* back = addNode(scene, 0, "back");
    Node* front = addNode(scene, 1, "front");
    listenTouch(back, true, false);
    // front is set to swallow but declines the touch, and an unclaimed touch is not swallowed.
    // back is therefore offered it next, and front hears neither moved nor ended.
    listenTouch(front, false, true);
    dispatcher.dispatchTouchesBegan({{1, Vec2(5, 5)}});
    dispatcher.dispatchTouchesMoved({{1, Vec2(6, 5)}});
    dispatcher.dispatchTouchesEnded({{1, Vec2(7, 5)}});
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "back began", "back moved", "back ended"}));
}

TEST_F(EventDispatch, AllAtOnceGetsEveryUnswallowedTouchOfAnEventTogether) {
    Node* layer = addNode(scene, 0, "layer");
    Node* button = addNode(scene, 1, "button");
    auto* single = EventListenerTouchOneByOne::create();
    single->setSwallowTouches(true);
    // Claims touch 2 alone, which leaves 1 and 3 for the listener that takes all touches at once.
    single->onTouchBegan = [](Touch* touch) { return touch->getId() == 2; };
    dispatcher.addEventListenerWithSceneGraphPriority(single, button);
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<std::vector<int>> batches;
    std::vector<Vec2> deltas;
    // Adds one inner vector per call, so the result shows how touches were grouped as well as
    // which arrived. Deltas go into one flat list across calls.
    auto record = [&](const std::vector<Touch*>& touches) {
        batches.emplace_back();
        for (Touch* touch : touches) {
            batches.back().push_back(touch->getId());
            deltas.push_back(touch->getDelta());
        }
    };
    all->onTouchesBegan = record;
    all->onTouchesMoved = record;
    all->onTouchesEnded = record;
    dispatcher.addEventListenerWithSceneGraphPriority(all, layer);

    dispatcher.dispatchTouchesBegan({{1, Vec2(1, 1)}, {2, Vec2(2, 2)}, {3, Vec2(3, 3)}});
    dispatcher.dispatchTouchesMoved({{1, Vec2(4, 1)}, {3, Vec2(3, 9)}, {7, Vec2(0, 0)}});
    dispatcher.dispatchTouchesEnded({{2, Vec2(2, 2)}});
    dispatcher.dispatchTouchesEnded({{1, Vec2(4, 1)}, {3, Vec2(3, 9)}});
    // Touch 2 was swallowed; 7 never began; an event of swallowed touches only is not passed on.
    EXPECT_EQ(batches, (std::vector<std::vector<int>>{{1, 3}, {1, 3}, {1, 3}}));
    // Entries 0 and 1 come from began, so 2 and 3 belong to the move. Touch 1 went from (1, 1) to
    // (4, 1), a delta of (3, 0), and touch 3 from (3, 3) to (3, 9), a delta of (0, 6).
    EXPECT_EQ(deltas[2], Vec2(3, 0));
    EXPECT_EQ(deltas[3], Vec2(0, 6));
}

TEST_F(EventDispatch, TouchClaimedByANodeThatDisappearsIsNotDeliveredToIt) {
    Node* node = addNode(scene, 0, "node");
    listenTouch(node, true, true);
    dispatcher.dispatchTouchesBegan({{4, Vec2(0, 0)}});
    // The node is hidden only while the touch ends. Showing it again does not bring the claim
    // back: the later move with the same id finds no claimant.
    node->setVisible(false);
    dispatcher.dispatchTouchesEnded({{4, Vec2(0, 0)}});
    node->setVisible(true);
    dispatcher.dispatchTouchesMoved({{4, Vec2(1, 1)}});
    EXPECT_EQ(heard, (std::vector<std::string>{"node began"}));
}

TEST_F(EventDispatch, ClaimantHiddenBeforeTheEndHearsItCancelledOnce) {
    Node* hidden = addNode(scene, 0, "hidden");
    Node* shown = addNode(scene, 1, "shown");
    for (Node* node : {hidden, shown}) {
        // Neither listener swallows, so both nodes claim touch 4 and each needs its own closing
        // call.
        EventListenerTouchOneByOne* listener = listenTouch(node, true, false);
        listener->onTouchCancelled = [this, node](Touch*) {
            heard.push_back(node->getName() + " cancelled");
        };
    }
    dispatcher.dispatchTouchesBegan({{4, Vec2(0, 0)}});
    hidden->setVisible(false);
    dispatcher.dispatchTouchesEnded({{4, Vec2(0, 0)}});
    hidden->setVisible(true);
    // A second end for the same id, with the node visible again, must find no claim left;
    // otherwise a node would hear the touch finish twice.
    dispatcher.dispatchTouchesEnded({{4, Vec2(0, 0)}});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"shown began", "hidden began", "shown ended", "hidden cancelled"}));
}

TEST_F(EventDispatch, AccelerationReachesRunningListeners) {
    Node* node = addNode(scene, 0, "node");
    double seen = 0;
    dispatcher.addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](const Acceleration& a) { seen = a.x; }), node);
    dispatcher.dispatchAcceleration(Acceleration{0.5, 0, 0, 1});
    EXPECT_EQ(seen, 0.5);
}

TEST_F(EventDispatch, NothingIsDeliveredWithoutARunningScene) {
    Node* node = addNode(scene, 0, "node");
    listenKeys(node);
    // Holds the node across the reset, so its listener is silent for want of a running scene and
    // not because the node is gone.
    RefPtr<Node> keep(node);
    Director::getInstance().reset();
    dispatcher.dispatchKeyPressed(KeyCode::KEY_W);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatch, FadingOutOfASceneNoTouchOrPressReachesIt) {
    Node* leaving = addNode(scene, 0, "leaving");
    listenKeys(leaving);
    listenTouch(leaving, true, true);
    Scene* next = Scene::create();
    // This listener is registered before its scene runs, so the loop below also checks that an
    // incoming scene hears nothing early.
    listenKeys(addNode(next, 0, "next"));
    Director::getInstance().replaceScene(next, 0.5f);
    const std::vector<std::pair<int, Vec2>> touch = {{1, Vec2(10, 10)}};
    // The running scene changes only when the fade-out is complete, so the loop sends input at
    // each step of it. It depends on that swap to end.
    while (Director::getInstance().getRunningScene() != next) {
        dispatcher.dispatchKeyPressed(KeyCode::KEY_ENTER);
        dispatcher.dispatchTouchesBegan(touch);
        dispatcher.dispatchTouchesEnded(touch);
        step(1);
    }
    EXPECT_TRUE(heard.empty());
    // Shown, fading in, the next scene hears the keys.
    ASSERT_TRUE(Director::getInstance().isInTransition());
    dispatcher.dispatchKeyPressed(KeyCode::KEY_ENTER);
    EXPECT_EQ(heard, std::vector<std::string>{"next"});
}

TEST_F(EventDispatch, HeldKeysAndTheLastInputAreKnownWhateverWasDeliveredAndForgottenOnReset) {
    EXPECT_TRUE(dispatcher.wasLastInputTouch());
    Director::getInstance().replaceScene(Scene::create(), 0.5f);
    dispatcher.dispatchKeyPressed(KeyCode::KEY_RIGHT_ARROW);  // swallowed by the fade
    dispatcher.dispatchKeyPressed(KeyCode::KEY_A);
    dispatcher.dispatchKeyReleased(KeyCode::KEY_A);
    // Held keys are tracked even when no listener gets the press: the right arrow went down during
    // the fade and was not released, while A was.
    EXPECT_TRUE(dispatcher.isKeyHeld(KeyCode::KEY_RIGHT_ARROW));
    EXPECT_FALSE(dispatcher.isKeyHeld(KeyCode::KEY_A));
    EXPECT_FALSE(dispatcher.wasLastInputTouch());
    dispatcher.dispatchKeyPressed(KeyCode::KEY_W);
    // Resetting the director has to clear the input state too, or a key held in one session would
    // still seem held in the next.
    Director::getInstance().reset();
    EXPECT_FALSE(dispatcher.isKeyHeld(KeyCode::KEY_RIGHT_ARROW));
    EXPECT_TRUE(dispatcher.wasLastInputTouch());
}

}  // namespace
