// What nodes put on screen, through the real offscreen renderer and Director::drawScene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Opaque black doubles as the clear colour in draw(), so a pixel that reads BLACK is one nothing
// was drawn on, or one that was darkened completely.
constexpr Color4B BLACK(0, 0, 0, 255);
constexpr Color4B RED(255, 0, 0, 255);

// One pixel per point on the fixture's 320 x 240 screen; pixel rows count from the top.
class SceneDrawing : public testing_support::RunningSceneTest {
protected:
    // The base fixture goes first because it provides the scene the tests draw. The renderer has
    // exactly the screen's size, which keeps one point equal to one pixel.
    void SetUp() override {
        RunningSceneTest::SetUp();
        renderer = Renderer::createOffscreen(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        ASSERT_NE(renderer, nullptr);
    }
    // Reverse order of SetUp: the renderer goes while the base fixture is still up.
    void TearDown() override {
        renderer.reset();
        RunningSceneTest::TearDown();
    }

    // Renders one complete frame of the director's running scene. Nothing advances time here, so a
    // test calls step() first when it wants an animation to move on.
    void draw() {
        renderer->beginFrame(BLACK);
        Director::getInstance().drawScene(*renderer);
        renderer->endFrame();
    }

    // Colour at a point of the design space (y up).
    Color4B at(float x, float y) {
        // Flips y into a row counted from the top: at(28, 12) reads column 28, row 240 - 12 = 228.
        // The point needs y above 0, since y = 0 would give row 240 and the last row is 239.
        return renderer->readPixel(static_cast<int>(x), static_cast<int>(HEIGHT - y));
    }

    std::unique_ptr<Renderer> renderer;
};

TEST_F(SceneDrawing, TrimmedFrameSitsAtItsOffsetInsideTheUntrimmedBox) {
    // A 2 x 2 red image trimmed out of an 8 x 4 original, where it sat in the top-right corner.
    Texture* atlas = Texture::createFromPixels(2, 2, std::vector<uint32_t>(4, 0xff0000ff));
    // The offset (3, 1) runs from the centre of the original to the centre of the trimmed image:
    // (4, 2) + (3, 1) = (7, 3). The 2 x 2 image therefore covers x 6 to 8 and y 2 to 4 of the 8 x
    // 4 box.
    SpriteFrame* frame = SpriteFrame::create(atlas, Rect(0, 0, 2, 2), false, Vec2(3, 1), Size(8, 4));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(4);  // 32 x 16 points
    scene->addChild(sprite);
    draw();
    // At scale 4 the red part covers x 24 to 32 and y 8 to 16, so this is its centre. The next two
    // points lie inside the untrimmed box but below and left of the image.
    EXPECT_EQ(at(28, 12), RED);
    EXPECT_EQ(at(28, 4), BLACK);
    EXPECT_EQ(at(4, 12), BLACK);
}

TEST_F(SceneDrawing, AdditionalTransformMovesWhatIsDrawnButNotThePosition) {
    LayerColor* layer = LayerColor::create(RED, 10, 10);
    scene->addChild(layer);
    const AffineTransform shake = AffineTransform::translation(100, 50);
    layer->setAdditionalTransform(&shake);
    draw();
    EXPECT_EQ(layer->getPosition(), Vec2::ZERO);
    // The 10 x 10 layer at the origin is shifted to x 100 to 110 and y 50 to 60. The point (5, 5)
    // is the middle of where it would be without the transform.
    EXPECT_EQ(at(105, 55), RED);
    EXPECT_EQ(at(5, 5), BLACK);
}

TEST_F(SceneDrawing, DrawNodeFillsAndOutlinesInItsOwnSpaceWithItsOpacity) {
    DrawNode* shapes = DrawNode::create();
    // The corners are given top-right first, and the rectangle must still be filled. With the node
    // at x 100 it covers x 110 to 130, y 10 to 30.
    shapes->drawSolidRect(Vec2(30, 30), Vec2(10, 10), Color4F(1, 0, 0, 1));
    shapes->drawRect(Vec2(50, 10), Vec2(90, 50), Color4F(1, 1, 1, 1));
    shapes->setPosition(100, 0);
    scene->addChild(shapes);
    draw();
    EXPECT_EQ(at(120, 20), RED);
    // The outline's left edge lies at 50 + 100 = 150; (170, 30) is the centre of the same
    // rectangle.
    EXPECT_EQ(at(150, 30), Color4B(255, 255, 255, 255));
    EXPECT_EQ(at(170, 30), BLACK) << "an outline leaves the inside empty";
    shapes->setOpacity(0);
    draw();
    EXPECT_EQ(at(120, 20), BLACK);
    // Opacity goes back to full before clear(), so that the black pixel afterwards can come only
    // from the removed shapes.
    shapes->setOpacity(255);
    shapes->clear();
    draw();
    EXPECT_EQ(at(120, 20), BLACK);
}

TEST_F(SceneDrawing, FadeTransitionDarkensTheScreen) {
    scene->addChild(LayerColor::create(Color4B(200, 200, 200, 255)));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B(0, 0, 200, 255)));
    Director::getInstance().replaceScene(next, 1);
    // At 60 steps a second this is a quarter of the one-second transition. The old scene fades out
    // during the first half, so its grey of 200 is down to about 100; black follows at step 30 and
    // the new scene's full colour at step 60.
    step(15);
    draw();
    EXPECT_NEAR(at(160, 120).r, 100, 3) << "half way to black";
    step(15);
    draw();
    EXPECT_EQ(at(160, 120), BLACK);
    step(30);
    draw();
    EXPECT_EQ(at(160, 120), Color4B(0, 0, 200, 255));
}

TEST(SpriteCreation, MissingFrameGivesNullAndOneLine) {
    clearLoggedLines();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    // Asserted rather than expected, because the next line indexes the first logged line.
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find("no_such_frame.png"), std::string::npos);
}

TEST(SpriteCreation, EmptySpriteHasGeometryButNoTexture) {
    RefPtr<Sprite> sprite = Sprite::create();
    sprite->setContentSize(Size(10, 20));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    // The sprite sits at the origin with its anchor in the middle, so the box starts at minus half
    // the size: (-5, -10).
    EXPECT_EQ(sprite->getBoundingBox(), Rect(-5, -10, 10, 20));
    EXPECT_FALSE(sprite->setSpriteFrame("no_such_frame.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    AutoreleasePool::drain();
}

TEST(SpriteCreation, TextureRectSetsTheContentSize) {
    Texture* texture = Texture::createFromPixels(8, 4, std::vector<uint32_t>(32, 0xffffffff));
    // The rect is smaller than the 8 x 4 texture in both directions, which tells a size taken from
    // the rect apart from one taken from the texture.
    RefPtr<Sprite> sprite = Sprite::createWithTexture(texture, Rect(2, 0, 4, 3));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    EXPECT_EQ(sprite->getTextureRect(), Rect(2, 0, 4, 3));
    AutoreleasePool::drain();
}

}  // namespace
