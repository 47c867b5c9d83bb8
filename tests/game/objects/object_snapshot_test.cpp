#include <gtest/gtest.h>

#include <utility>

#include "AllocationCount.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "objects/ObjectSnapshot.h"

namespace {

TEST(ObjectSnapshot, NestedLoopsKeepTheirObjectsAndReuseTheirLists) {
    engine::RefPtr<engine::Node> layer = engine::Node::create();
    for (int i = 0; i < 3; ++i) layer->addChild(engine::Node::create());
    engine::AutoreleasePool::drain();
    ObjectSnapshot::Pool pool;
    const auto loop = [&] {
        int outer = 0, inner = 0;
        for (const auto& node : ObjectSnapshot(pool, layer->getChildren())) {
            ++outer;
            // An object removing another mid-loop: both loops still reach it, alive.
            if (outer == 1) layer->getChildren().back()->removeFromParent();
            for (const auto& other : ObjectSnapshot(pool, layer->getChildren())) {
                EXPECT_GT(other->getReferenceCount(), 1u);
                ++inner;
            }
            EXPECT_GT(node->getReferenceCount(), 0u);
        }
        return std::pair(outer, inner);
    };
    EXPECT_EQ(loop(), std::pair(3, 6));  // the outer list was taken before the removal
    layer->addChild(engine::Node::create());
    engine::AutoreleasePool::drain();
    loop();  // grows the lists to three
    leapling::startCountingAllocations();
    loop();
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
}

}  // namespace
