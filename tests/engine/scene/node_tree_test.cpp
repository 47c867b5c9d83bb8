/*
 * Checks how nodes keep their children: order by z, lookup by tag and name, reference ownership,
 * and entering and leaving a running scene. The order and ownership tests use bare trees, while
 * the life-cycle tests run in a scene and step frames. A Probe node counts the calls it receives,
 * which shows whether updates ran, paused or stopped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningScene.h"

namespace {

using namespace engine;
using testing_support::RunningSceneTest;

// Lists the children in the order the parent stores them, so comparing the result checks sorting
// as well as membership.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> result;
    for (const Node* child : parent.getChildren()) result.push_back(child->getName());
    return result;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Counts its life-cycle calls and scheduled updates.
class Probe : public Node {
public:
    // The pool takes over the initial reference, so the caller must add the probe to a parent or
    // hold it in a RefPtr before the pool is drained.
    static Probe* create() {
        auto* probe = new Probe();
        probe->autorelease();
        return probe;
    }
    void onEnter() override {
        Node::onEnter();
        ++enters;
    }
    void onExit() override {
        Node::onExit();
        ++exits;
        // Runs last, after the base exit and the count, because the hook may remove this node from
        // its parent. An empty std::function throws when called, hence the test.
        if (afterExit) afterExit();
    }
    void update(float) override { ++updates; }
    int enters = 0, exits = 0, updates = 0;
    std::function<void()> afterExit;
};

TEST(NodeOrder, ChildrenSortByZThenInsertion) {
    RefPtr<Node> parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    parent->addChild(named("d"), 2);
    parent->addChild(named("e"), -1);
    parent->addChild(named("f"), 0);
    // Order -1 holds b and e, 0 holds a, c and f, and 2 holds d, each group in insertion order.
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));
    AutoreleasePool::drain();
}

TEST(NodeOrder, ReorderingPutsTheNodeLastAmongItsNewZ) {
    RefPtr<Node> parent = Node::create();
    for (const char* name : {"a", "b", "c"}) parent->addChild(named(name), 1);
    parent->getChildByName("a")->setLocalZOrder(2);
    // Coming back to 1 does not restore the old place: a now follows b and c. Moving c to 0 then
    // leaves c, b, a.
    parent->getChildByName("a")->setLocalZOrder(1);
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(names(*parent), (std::vector<std::string>{"c", "b", "a"}));
    AutoreleasePool::drain();
}

TEST(NodeOrder, TagsAndNamesFindChildren) {
    RefPtr<Node> parent = Node::create();
    Node* child = named("x");
    parent->addChild(child, 0, 998);
    EXPECT_EQ(parent->getChildByTag(998), child);
    EXPECT_EQ(parent->getChildByName("x"), child);
    EXPECT_EQ(parent->getChildByTag(1), nullptr);
    parent->removeChildByTag(998);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    AutoreleasePool::drain();
}

TEST(NodeOwnership, ParentHoldsItsChildren) {
    RefPtr<Node> parent = Node::create();
    RefPtr<Node> child = Node::create();
    // Drops the pool's references so that the counts below are exact: one for the RefPtr and one
    // more while the parent holds the child.
    AutoreleasePool::drain();
    parent->addChild(child.get());
    EXPECT_EQ(child->getReferenceCount(), 2u);
    child->removeFromParent();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST(NodeOwnership, SecondParentOrSelfIsRefusedWithALine) {
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // Cleared after the setup, so the three lines counted below belong to the three refused calls.
    clearLoggedLines();
    second->addChild(child);
    first->addChild(first.get());
    first->addChild(nullptr);
    EXPECT_EQ(child->getParent(), first.get());
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
    EXPECT_EQ(loggedLines().size(), 3u);
    AutoreleasePool::drain();
}

TEST(NodeOwnership, DestroyedParentDetachesSurvivingChildren) {
    RefPtr<Node> child = Node::create();
    {
        RefPtr<Node> parent = Node::create();
        parent->addChild(child.get());
        // Draining inside the block leaves the RefPtr as the parent's last holder, so the parent
        // is destroyed at the closing brace. The child must then report no parent instead of a
        // dangling pointer.
        AutoreleasePool::drain();
    }
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

using NodeLifeCycle = RunningSceneTest;

TEST_F(NodeLifeCycle, EnterAndExitFollowTheRunningScene) {
    Probe* outer = Probe::create();
    Probe* inner = Probe::create();
    outer->addChild(inner);
    // Having a parent is not enough: inner runs only once outer joins the running scene.
    EXPECT_FALSE(inner->isRunning());
    scene->addChild(outer);
    EXPECT_TRUE(outer->isRunning());
    EXPECT_TRUE(inner->isRunning());
    EXPECT_EQ(inner->getScene(), scene);
    // Keeps outer alive after its removal, and inner through it, so both can still be inspected.
    RefPtr<Probe> keep(outer);
    outer->removeFromParent();
    EXPECT_FALSE(inner->isRunning());
    EXPECT_EQ(inner->enters, 1);
    EXPECT_EQ(inner->exits, 1);
    EXPECT_EQ(inner->getScene(), nullptr);
}

TEST_F(NodeLifeCycle, RemovalWithCleanupStopsActionsAndUpdates) {
    Probe* probe = Probe::create();
    RefPtr<Probe> keep(probe);
    scene->addChild(probe);
    probe->scheduleUpdate();
    probe->runAction(RepeatForever::create(MoveBy::create(1, Vec2(60, 0))));
    step(2);
    EXPECT_EQ(probe->updates, 2);
    probe->removeFromParent(true);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(probe->isUpdateScheduled());
    scene->addChild(probe);
    // Cleanup discarded the action and the update, so re-entering revives neither. The x stays at
    // 2: 60 units per second make 1 unit per frame, and only the first two frames moved it.
    step(2);
    EXPECT_EQ(probe->updates, 2);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 2);
}

TEST_F(NodeLifeCycle, RemovalWithoutCleanupPausesAndResumesOnReentry) {
    Probe* probe = Probe::create();
    RefPtr<Probe> keep(probe);
    scene->addChild(probe);
    probe->scheduleUpdate();
    probe->runAction(MoveBy::create(1, Vec2(60, 0)));
    step(10);
    probe->removeFromParent(false);
    // These frames pass while the probe is detached and must add nothing. Ten frames before and
    // ten after give 20 units and 20 updates.
    step(10);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 10);
    EXPECT_EQ(probe->updates, 10);
    scene->addChild(probe);
    step(10);
    EXPECT_FLOAT_EQ(probe->getPositionX(), 20);
    EXPECT_EQ(probe->updates, 20);
}

TEST_F(NodeLifeCycle, RemoveAllChildrenExitsEachOne) {
    std::vector<RefPtr<Probe>> probes;
    for (int i = 0; i < 3; ++i) {
        // The extra references keep the probes readable once the scene has let go of them.
        probes.emplace_back(Probe::create());
        scene->addChild(probes.back().get());
    }
    scene->removeAllChildren();
    for (const auto& probe : probes) {
        EXPECT_EQ(probe->exits, 1);
        EXPECT_EQ(probe->getParent(), nullptr);
    }
}

TEST_F(NodeLifeCycle, ChildLeavingItsParentFromItsOwnExitIsRemovedOnce) {
    // A popup that takes itself off the screen when it is told it left.
    Probe* popup = Probe::create();
    // Counted outside the popup, which may already be destroyed when the count is checked.
    int exits = 0;
    // Captures a plain pointer, since a RefPtr stored in the popup's own hook would make the popup
    // keep itself alive.
    popup->afterExit = [popup, &exits] {
        ++exits;
        popup->removeFromParent();
    };
    scene->addChild(popup);
    scene->addChild(named("kept"));
    AutoreleasePool::drain();  // the scene holds the only reference
    // The exit hook calls back into removal while this removal is still under way. The inner call
    // must not remove the popup a second time or disturb its sibling.
    scene->removeChild(popup);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(names(*scene), (std::vector<std::string>{"kept"}));
}

}  // namespace
