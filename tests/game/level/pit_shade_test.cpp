// The darkness in pits, on a small map (8-point tiles, 10 x 4 cells) whose bottom row has one
// two-column pit (columns 3 and 4, between ground one cell high on its left and two cells high
// on its right), a gap holding water (column 7) and an open column at the right edge.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/TileMap.h"
#include "level/PitShade.h"
#include "support/TestSupport.h"

TEST(PitShade, OnlyAPitBetweenGroundIsShadedUpToItsLowerRimDarkestAtTheBottom) {
    std::string error;
    engine::RefPtr<engine::TileMap> map(
        engine::TileMap::create(testing_support::fixture("tmx/pits.tmx"), &error));
    ASSERT_NE(map.get(), nullptr) << error;
    engine::DrawNode* shade = createPitShade(*map);
    ASSERT_NE(shade, nullptr);
    ASSERT_FALSE(shade->getShapes().empty());
    float topAlpha = 2;
    float bottomAlpha = -1;
    for (const engine::DrawNode::Shape& shape : shade->getShapes()) {
        // Within columns 3 and 4, from the map's bottom to the lower rim (one cell up): nothing
        // at the water or at the open edge.
        EXPECT_GE(shape.rect.getMinX(), 24);
        EXPECT_LE(shape.rect.getMaxX(), 40);
        EXPECT_GE(shape.rect.getMinY(), 0);
        EXPECT_LE(shape.rect.getMaxY(), 8);
        if (shape.rect.getMaxY() == 8 && shape.rect.size.width == 16) topAlpha = shape.color.a;
        if (shape.rect.getMinY() == 0 && shape.rect.size.width == 16) bottomAlpha = shape.color.a;
    }
    EXPECT_LT(topAlpha, bottomAlpha);
    engine::AutoreleasePool::drain();
}
