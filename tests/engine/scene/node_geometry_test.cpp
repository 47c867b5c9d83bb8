/*
 * Checks how anchor, position, scale, rotation, flip and an additional transform combine into a
 * node's bounding box and its space conversions, and how opacity and colour pass down a tree. The
 * box cases run as a table over one 40 x 20 node, while the other tests build small trees by hand
 * without a running scene. Roots are held by a RefPtr and children by their parent, and each test
 * ends by draining the autorelease pool.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

using namespace engine;

// Compares the lower corner and the size with a small tolerance, because rotated corners pass
// through sines and cosines and rarely come out exact.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// One row of the table. The name becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores. The expected box is x, y, width, height in the parent's space.
struct BoxCase {
    std::string name;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    bool flipped;
    Rect expected;
};

class BoundingBox : public ::testing::TestWithParam<BoxCase> {};

// A 40 x 20 node.
TEST_P(BoundingBox, MapsTheContentIntoParentSpace) {
    const BoxCase& c = GetParam();
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    node->setFlippedX(c.flipped);
    expectRect(node->getBoundingBox(), c.expected);
    AutoreleasePool::drain();
}

// FlipWithScale: the anchor lies 10 units in, so x runs from -10 to 30; the flip makes that -30 to
// 10 and the scale of 2 makes it -60 to 20, giving a width of 80. ClockwiseTurnFromCorner: a
// quarter turn sends (40, 0) to (0, -40) and (0, 20) to (20, 0), so the box starts at (0, -40) and
// measures 20 x 40.
INSTANTIATE_TEST_SUITE_P(
    Node, BoundingBox,
    ::testing::Values(
        BoxCase{"BottomLeftAnchor", {0, 0}, {10, 10}, 1, 1, 0, false, {10, 10, 40, 20}},
        BoxCase{"CentreAnchor", {0.5f, 0.5f}, {10, 10}, 1, 1, 0, false, {-10, 0, 40, 20}},
        BoxCase{"ScaleAboutTheAnchor", {0.5f, 0.5f}, {0, 0}, 2, 3, 0, false, {-40, -30, 80, 60}},
        BoxCase{"NegativeScaleMirrors", {0, 0}, {0, 0}, -1, 1, 0, false, {-40, 0, 40, 20}},
        BoxCase{"QuarterTurnSwapsSides", {0.5f, 0.5f}, {0, 0}, 1, 1, 90, false, {-10, -20, 20, 40}},
        BoxCase{"ClockwiseTurnFromCorner", {0, 0}, {0, 0}, 1, 1, 90, false, {0, -40, 20, 40}},
        BoxCase{"FlipMirrorsAboutTheAnchor", {0, 0}, {10, 10}, 1, 1, 0, true, {-30, 10, 40, 20}},
        BoxCase{"FlipAboutACentredAnchorStaysPut", {0.5f, 0}, {10, 10}, 1, 1, 0, true, {-10, 10, 40, 20}},
        BoxCase{"FlipWithScale", {0.25f, 0}, {0, 0}, 2, 1, 0, true, {-60, 0, 80, 20}}),
    [](const auto& info) { return info.param.name; });

TEST(NodeTransform, AdditionalTransformMovesTheDrawingNotThePosition) {
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setPosition(5, 5);
    const AffineTransform shake = AffineTransform::translation(100, -3);
    node->setAdditionalTransform(&shake);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    // The shift is added to the position: 5 + 100 and 5 - 3. The node has no parent, so its world
    // coordinates below agree with the box.
    expectRect(node->getBoundingBox(), Rect(105, 2, 10, 10));
    EXPECT_EQ(node->convertToWorldSpace(Vec2(0, 0)), Vec2(105, 2));
    // Null takes the extra transform away again, and the box returns to the plain position.
    node->setAdditionalTransform(nullptr);
    expectRect(node->getBoundingBox(), Rect(5, 5, 10, 10));
    AutoreleasePool::drain();
}

TEST(NodeTransform, AdditionalTransformAppliesInTheParentsSpaceOnTopOfRotation) {
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setRotation(90);
    const AffineTransform doubleSize = AffineTransform::scaling(2, 2);
    node->setAdditionalTransform(&doubleSize);
    // Rotation turns (10, 0) to (0, -10); the extra scale then doubles it.
    const Vec2 p = node->convertToWorldSpace(Vec2(10, 0));
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, -20, 1e-4f);
    // The extra transform is kept apart from the node's own properties, so the rotation reads back
    // as it was set.
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    AutoreleasePool::drain();
}

TEST(NodeTransform, WorldAndNodeSpaceConversionsAreInverse) {
    RefPtr<Node> root = Node::create();
    root->setPosition(100, 50);
    root->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(30, 10));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(30);
    // Parent scale, anchor, rotation and flip are all in play, so the round trip fails if the two
    // directions treat any of them differently.
    child->setFlippedX(true);
    root->addChild(child);
    const Vec2 world = child->convertToWorldSpace(Vec2(3, 4));
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3f);
    EXPECT_NEAR(back.y, 4, 1e-3f);
    // The anchor sits at the node's position inside its parent.
    const Vec2 anchorWorld = child->convertToWorldSpaceAR(Vec2::ZERO);
    // The root doubles the child's position and adds its own: 10 * 2 + 100 = 120 and 10 * 2 + 50 =
    // 70. Rotation and flip turn about the anchor and leave it in place.
    EXPECT_NEAR(anchorWorld.x, 120, 1e-3f);
    EXPECT_NEAR(anchorWorld.y, 70, 1e-3f);
    const Vec2 ar = child->convertToNodeSpaceAR(anchorWorld);
    EXPECT_NEAR(ar.x, 0, 1e-3f);
    EXPECT_NEAR(ar.y, 0, 1e-3f);
    AutoreleasePool::drain();
}

TEST(NodeTransform, IgnoredAnchorPutsTheCornerAtThePosition) {
    RefPtr<Node> node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The centred anchor no longer shifts the node, so its lower corner lands on (10, 10).
    node->setIgnoreAnchorPointForPosition(true);
    node->setPosition(10, 10);
    expectRect(node->getBoundingBox(), Rect(10, 10, 40, 20));
    // The centre of the unscaled box, (30, 20), stays fixed. Doubling the half sizes to 40 and 20
    // puts the corner at (-10, 0).
    node->setScale(2);
    // Scaling still pivots about the centre.
    expectRect(node->getBoundingBox(), Rect(-10, 0, 80, 40));
    AutoreleasePool::drain();
}

TEST(NodeTransform, CollapsedScaleConvertsWithoutNaNs) {
    RefPtr<Node> node = Node::create();
    node->setScale(0);
    // A zero scale has no inverse. The test asks only for finite numbers, not for a particular
    // point.
    const Vec2 p = node->convertToNodeSpace(Vec2(5, 5));
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    AutoreleasePool::drain();
}

TEST(NodeAppearance, OpacityAndColourCascadeToDescendants) {
    RefPtr<Node> parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64. The grandchild's own
    // 255 leaves that unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 255);
    parent->setColor(Color3B{255, 0, 128});
    EXPECT_EQ(grandchild->getDisplayedColor(), (Color3B{255, 0, 128}));
    Node* late = Node::create();
    // A node added after the opacities were set must pick up the inherited value on joining.
    child->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 64);
    // Stops the child handing opacity down but not receiving it, so the grandchild falls back to
    // its own 255 while the child stays at 64.
    child->setCascadeOpacityEnabled(false);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    AutoreleasePool::drain();
}

TEST(NodeAppearance, NormalizedPositionUsesTheParentsSize) {
    RefPtr<Node> parent = Node::create();
    parent->setContentSize(Size(200, 100));
    Node* child = Node::create();
    parent->addChild(child);
    child->setNormalizedPosition(Vec2(0.25f, 0.5f));
    // Fractions of the parent's 200 x 100: 0.25 * 200 and 0.5 * 100. No frame is stepped, so the
    // position must already be resolved here.
    EXPECT_EQ(child->getPosition(), Vec2(50, 50));
    AutoreleasePool::drain();
}

}  // namespace
