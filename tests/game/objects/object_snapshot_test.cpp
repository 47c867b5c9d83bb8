/*
 * Checks that a loop over a layer's game objects stays valid while the layer changes. An
 * ObjectSnapshot copies the game objects among the children into a list borrowed from a Pool and
 * holds a reference to each, so removing a child mid-loop neither shortens the loop nor frees the
 * object. Nested snapshots share one pool, which hands its lists out again instead of allocating
 * new ones.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "AllocationCount.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "objects/GameObject.h"
#include "objects/ObjectSnapshot.h"

namespace {

class Thing : public GameObject {
public:
    static Thing* create() {
        auto* thing = new Thing();
        thing->init();
        thing->autorelease();
        return thing;
    }
    GameObject* clone(LevelContext*) const override { return create(); }
    void setObstacle(ObstacleStateEnum) override {}
    bool shootOrAttackCollision(GameObject*) override { return false; }
};

TEST(ObjectSnapshot, HoldsTheGameObjectsInTheirOrderAndNoOtherNodes) {
    engine::RefPtr<engine::Node> layer = engine::Node::create();
    std::vector<GameObject*> things;
    for (int i = 0; i < 3; ++i) {
        layer->addChild(engine::Node::create());  // a puff or a flash among the objects
        things.push_back(Thing::create());
        layer->addChild(things.back());
    }
    // Gives up the autorelease pool's references, leaving the layer as owner of the objects. The
    // raw pointers in things stay valid through it.
    engine::AutoreleasePool::drain();
    ObjectSnapshot::Pool pool;
    std::vector<GameObject*> seen;
    for (const auto& object : ObjectSnapshot(pool, layer->getChildren())) seen.push_back(object.get());
    EXPECT_EQ(seen, things);
}

TEST(ObjectSnapshot, NestedLoopsKeepTheirObjectsAndReuseTheirLists) {
    engine::RefPtr<engine::Node> layer = engine::Node::create();
    for (int i = 0; i < 3; ++i) layer->addChild(Thing::create());
    engine::AutoreleasePool::drain();
    ObjectSnapshot::Pool pool;
    const auto loop = [&] {
        int outer = 0, inner = 0;
        for (const auto& node : ObjectSnapshot(pool, layer->getChildren())) {
            ++outer;
            // An object removing another mid-loop: both loops still reach it, alive.
            if (outer == 1) layer->getChildren().back()->removeFromParent();
            // Taken after the removal, so it sees two objects on each of three outer rounds: 3 * 2
            // = 6.
            for (const auto& other : ObjectSnapshot(pool, layer->getChildren())) {
                EXPECT_GT(other->getReferenceCount(), 1u);
                ++inner;
            }
            // The removed object has left the layer, so the outer snapshot's reference is what
            // keeps it alive here.
            EXPECT_GT(node->getReferenceCount(), 0u);
        }
        return std::pair(outer, inner);
    };
    EXPECT_EQ(loop(), std::pair(3, 6));  // the outer list was taken before the removal
    layer->addChild(Thing::create());
    engine::AutoreleasePool::drain();
    loop();  // grows the lists to three
    leapling::startCountingAllocations();
    // The loop above removed one object again, so this one needs lists for two at most and fits in
    // what the pool already has.
    loop();
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
}

}  // namespace
