#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

constexpr uint32_t RED = 0xff0000ff, GREEN = 0xff00ff00, BLUE = 0xffff0000, WHITE = 0xffffffff;
constexpr Color4B CLEAR(0, 0, 0, 255);

// A 64 x 32 pixel offscreen surface showing a 64 x 32 point design area unless a test says
// otherwise. Pixel rows count from the top, points from the bottom.
class Offscreen : public ::testing::Test {
protected:
    void SetUp() override { useScreen(64, 32, 64, 32); }
    void TearDown() override {
        root = nullptr;
        renderer.reset();
        AutoreleasePool::drain();
        Director::getInstance().reset();
    }

    void useScreen(int pixelsWide, int pixelsHigh, float designWide, float designHigh) {
        Director& director = Director::getInstance();
        director.reset();
        director.setFrameSize(Size(pixelsWide, pixelsHigh));
        director.setDesignResolutionSize(designWide, designHigh, ResolutionPolicy::EXACT_FIT);
        renderer = Renderer::createOffscreen(pixelsWide, pixelsHigh);
        ASSERT_NE(renderer, nullptr);
        root = Scene::create();
    }

    void draw() {
        renderer->beginFrame(CLEAR);
        renderer->visit(root.get());
        renderer->endFrame();
    }

    // A sprite of the given pixels, scaled to `points` wide, with its bottom-left corner at (x, y).
    Sprite* addSprite(Texture* texture, float points, float x, float y, Node* parent = nullptr) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setScale(points / texture->getPixelsWide());
        sprite->setPosition(x, y);
        (parent ? parent : root.get())->addChild(sprite);
        return sprite;
    }

    void expectPixel(int x, int y, Color4B expected, int tolerance = 0) {
        const Color4B got = renderer->readPixel(x, y);
        const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
        EXPECT_TRUE(near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b))
            << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b)
            << ", expected " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
    }

    std::vector<Color4B> wholeFrame() {
        std::vector<Color4B> pixels;
        for (int y = 0; y < renderer->getHeight(); ++y)
            for (int x = 0; x < renderer->getWidth(); ++x) pixels.push_back(renderer->readPixel(x, y));
        return pixels;
    }

    std::unique_ptr<Renderer> renderer;
    RefPtr<Scene> root;
};

Texture* solid(uint32_t colour, int w = 2, int h = 2) {
    return Texture::createFromPixels(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, colour));
}

TEST_F(Offscreen, ColourLayerFillsItsRectangleCountedFromTheBottom) {
    LayerColor* layer = LayerColor::create(Color4B(200, 40, 10, 255), 16, 16);
    layer->setPosition(8, 0);
    root->addChild(layer);
    draw();
    expectPixel(10, 30, Color4B(200, 40, 10, 255));  // bottom rows
    expectPixel(23, 16, Color4B(200, 40, 10, 255));
    expectPixel(10, 14, CLEAR);  // above it
    expectPixel(4, 30, CLEAR);   // left of it
    expectPixel(24, 30, CLEAR);  // right of it
}

TEST_F(Offscreen, DesignPointsAreScaledToPixels) {
    useScreen(64, 32, 32, 16);
    root->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 8, 4));
    draw();
    expectPixel(15, 24, Color4B(0, 0, 255, 255));
    expectPixel(16, 24, CLEAR);
    expectPixel(15, 23, CLEAR);
}

struct TintCase {
    const char* name;
    uint32_t texel;
    Color3B colour;
    uint8_t opacity;
    Color4B expected;  // over the black background
};

class SpriteTint : public Offscreen, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTint, TexelTimesColourBlendedByOpacity) {
    const TintCase& c = GetParam();
    Sprite* sprite = addSprite(solid(c.texel), 16, 0, 0);
    sprite->setColor(c.colour);
    sprite->setOpacity(c.opacity);
    draw();
    expectPixel(8, 24, c.expected, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteTint,
    ::testing::Values(TintCase{"plain", 0xff3264c8, Color3B::WHITE, 255, Color4B(200, 100, 50, 255)},
                      TintCase{"tinted", 0xff3264c8, Color3B{255, 128, 0}, 255, Color4B(200, 50, 0, 255)},
                      TintCase{"half_opaque", 0xffffffff, Color3B{255, 0, 255}, 128,
                               Color4B(128, 0, 128, 255)},
                      TintCase{"texel_alpha", 0x80ffffff, Color3B::WHITE, 255, Color4B(128, 128, 128, 255)},
                      TintCase{"invisible", 0xffffffff, Color3B::WHITE, 0, CLEAR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offscreen, TilesAtFractionalPixelsLeaveNoGaps) {
    useScreen(100, 10, 64, 6.4f);  // 1.5625 pixels a point: tile edges fall between pixels
    Texture* white = solid(WHITE);
    for (int i = 0; i < 8; ++i) addSprite(white, 8, 8.0f * i, 0);
    draw();
    for (int x = 0; x < 100; ++x) expectPixel(x, 5, Color4B(255, 255, 255, 255));
}

TEST_F(Offscreen, ParentOpacityReachesChildren) {
    Node* parent = Node::create();
    root->addChild(parent);
    addSprite(solid(WHITE), 16, 0, 0, parent);
    parent->setOpacity(128);
    draw();
    expectPixel(8, 24, Color4B(128, 128, 128, 255), 2);
}

TEST_F(Offscreen, ImageRowsRunTopDownAndFlipsMirrorThem) {
    // Left column red, right blue; top row of the left column green.
    Texture* texture = Texture::createFromPixels(2, 2, {GREEN, BLUE, RED, BLUE});
    addSprite(texture, 16, 0, 0);
    Sprite* mirrored = addSprite(texture, 16, 32, 0);
    mirrored->setFlippedX(true);
    mirrored->setAnchorPoint(Vec2(0.5f, 0));  // mirrored about its middle, so it stays in place
    mirrored->setPosition(40, 0);
    Sprite* upsideDown = addSprite(texture, 8, 52, 0);
    upsideDown->setFlippedY(true);
    upsideDown->setAnchorPoint(Vec2(0, 0.5f));
    upsideDown->setPosition(52, 4);
    draw();
    expectPixel(4, 20, Color4B(0, 255, 0, 255));   // upright: top-left green
    expectPixel(4, 28, Color4B(255, 0, 0, 255));   // bottom-left red
    expectPixel(12, 20, Color4B(0, 0, 255, 255));  // right blue
    expectPixel(36, 20, Color4B(0, 0, 255, 255));  // mirrored: blue on the left
    expectPixel(44, 20, Color4B(0, 255, 0, 255));  // green top-right
    expectPixel(44, 28, Color4B(255, 0, 0, 255));
    expectPixel(53, 25, Color4B(255, 0, 0, 255));  // upside down: red on top
    expectPixel(53, 30, Color4B(0, 255, 0, 255));  // green at the bottom
}

// An upright image of 4 x 2 units with four coloured quadrants (green, blue / red, white).
uint32_t quadrantColour(int x, int y, int unit) {
    return y < unit ? (x < 2 * unit ? GREEN : BLUE) : (x < 2 * unit ? RED : WHITE);
}

// That image stored turned 90 degrees clockwise at (3, 1) of an atlas, as sheet packers do.
Texture* atlasWithRotatedFrame(int unit = 1) {
    const int side = 4 * unit + 4;
    std::vector<uint32_t> pixels(side * side, 0);
    for (int sy = 0; sy < 4 * unit; ++sy)
        for (int sx = 0; sx < 2 * unit; ++sx)
            pixels[(1 + sy) * side + 3 + sx] = quadrantColour(sy, 2 * unit - 1 - sx, unit);
    return Texture::createFromPixels(side, side, pixels);
}

// The same image upright in a texture of its own.
Texture* uprightQuadrants(int unit) {
    std::vector<uint32_t> pixels(8 * unit * unit);
    for (int y = 0; y < 2 * unit; ++y)
        for (int x = 0; x < 4 * unit; ++x) pixels[y * 4 * unit + x] = quadrantColour(x, y, unit);
    return Texture::createFromPixels(4 * unit, 2 * unit, pixels);
}

TEST_F(Offscreen, RotatedFrameIsDrawnUpright) {
    SpriteFrame* frame =
        SpriteFrame::create(atlasWithRotatedFrame(), Rect(3, 1, 4, 2), true, Vec2::ZERO, Size(4, 2));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(8);  // 32 x 16 points
    root->addChild(sprite);
    draw();
    expectPixel(4, 20, Color4B(0, 255, 0, 255));       // top-left
    expectPixel(28, 20, Color4B(0, 0, 255, 255));      // top-right
    expectPixel(4, 28, Color4B(255, 0, 0, 255));       // bottom-left
    expectPixel(28, 28, Color4B(255, 255, 255, 255));  // bottom-right
    expectPixel(36, 20, CLEAR);                        // nothing beyond its 32 points
}

struct TurnCase {
    float rotation;
    bool flipX, flipY, rotatedFrame;
};

class TurnedSprite : public Offscreen, public ::testing::WithParamInterface<TurnCase> {};

// Each quadrant of the image shows where the node's own transform puts its centre, whichever
// way the renderer gets it there (one turned copy or triangles).
TEST_P(TurnedSprite, QuadrantsLandWhereTheNodeTransformPutsThem) {
    const TurnCase& c = GetParam();
    useScreen(64, 64, 64, 64);
    // Eight pixels a unit: SDL's software triangles sample tiny textures badly.
    const Rect rect(3, 1, 32, 16);
    SpriteFrame* frame =
        c.rotatedFrame ? SpriteFrame::create(atlasWithRotatedFrame(8), rect, true, Vec2::ZERO, rect.size)
                       : SpriteFrame::create(uprightQuadrants(8), Rect(0, 0, 32, 16));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(32, 32);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    root->addChild(sprite);
    draw();
    const AffineTransform toWorld = sprite->getNodeToWorldTransform();
    // Quadrant centres in the sprite's own space (32 x 16 points, y up) and their colours.
    const std::pair<Vec2, Color4B> quadrants[] = {{{8, 12}, Color4B(0, 255, 0, 255)},
                                                  {{24, 12}, Color4B(0, 0, 255, 255)},
                                                  {{8, 4}, Color4B(255, 0, 0, 255)},
                                                  {{24, 4}, Color4B(255, 255, 255, 255)}};
    for (const auto& [centre, colour] : quadrants) {
        const Vec2 world = toWorld.apply(centre);
        expectPixel(static_cast<int>(world.x), static_cast<int>(64 - world.y), colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnedSprite,
                         ::testing::Values(TurnCase{0, false, false, false}, TurnCase{0, true, false, false},
                                           TurnCase{0, false, true, false}, TurnCase{90, false, false, false},
                                           TurnCase{90, true, false, false},
                                           TurnCase{180, false, false, false},
                                           TurnCase{270, false, true, false},
                                           TurnCase{30, false, false, false}, TurnCase{0, false, false, true},
                                           TurnCase{0, true, false, true}, TurnCase{0, false, true, true},
                                           TurnCase{90, false, false, true}, TurnCase{90, true, false, true},
                                           TurnCase{270, true, true, true}, TurnCase{30, false, false, true},
                                           TurnCase{-45, true, false, true}));

struct RepeatCase {
    const char* name;
    float scale, rotation;
    bool flipX;
    uint8_t opacity;
    Vec2 position;  // of the image's centre
};

class RepeatedDraw : public Offscreen, public ::testing::WithParamInterface<RepeatCase> {};

// An image drawn the same way frame after frame is drawn from a copy made for its size and turn
// from the second frame on; what shows must not change, whatever its transparent, see-through
// and opaque rows and however it is scaled, turned, mirrored, faded or cut by the screen edge.
TEST_P(RepeatedDraw, LaterFramesShowWhatTheFirstShowed) {
    const RepeatCase& c = GetParam();
    useScreen(64, 64, 64, 64);
    root->addChild(LayerColor::create(Color4B(30, 90, 160, 255)));
    // Rows from the top: empty, half see-through red, opaque quadrants, empty.
    std::vector<uint32_t> pixels(12 * 12, 0);
    for (int y = 2; y < 4; ++y)
        for (int x = 1; x < 11; ++x) pixels[y * 12 + x] = 0x800000ff;
    for (int y = 4; y < 10; ++y)
        for (int x = 0; x < 12; ++x) pixels[y * 12 + x] = quadrantColour(x / 3, (y - 4) / 3, 2);
    Sprite* sprite = Sprite::createWithTexture(Texture::createFromPixels(12, 12, pixels));
    sprite->setScale(c.scale);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setOpacity(c.opacity);
    sprite->setPosition(c.position);
    root->addChild(sprite);
    draw();
    const std::vector<Color4B> first = wholeFrame();
    for (int frame = 0; frame < 3; ++frame) draw();
    const std::vector<Color4B> later = wholeFrame();
    // SDL's scaling and 1:1 blenders round see-through pixels apart by a level.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    int differing = 0;
    for (size_t i = 0; i < first.size(); ++i)
        if (!near(first[i].r, later[i].r) || !near(first[i].g, later[i].g) || !near(first[i].b, later[i].b))
            ++differing;
    EXPECT_EQ(differing, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedDraw,
    ::testing::Values(RepeatCase{"scaled up", 2.5f, 0, false, 255, {32, 32}},
                      RepeatCase{"scaled down", 0.75f, 0, false, 255, {20, 40}},
                      RepeatCase{"turned", 3, 90, false, 255, {30, 30}},
                      RepeatCase{"mirrored and turned back", 2, 270, true, 255, {33, 31}},
                      RepeatCase{"faded", 3, 0, false, 140, {32, 32}},
                      RepeatCase{"cut by the edges", 4, 180, true, 255, {4, 60}},
                      // Copies taller than the rows read back at once, cut to what shows or not.
                      RepeatCase{"tall", 10, 0, false, 255, {32, 30}},
                      RepeatCase{"tall and turned", 7, 90, true, 200, {20, 30}},
                      RepeatCase{"one to one", 1, 0, false, 255, {10, 10}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::to_string(info.index); });

// A large image drawn only through its prepared copies lets its own copy go after a while; drawn
// a new way later, it is read from its file again and shows as it would have.
TEST_F(Offscreen, AnImageDrawnOnlyFromItsCopiesComesBackFromItsFile) {
    useScreen(64, 64, 64, 64);
    testing_support::TempDir dir;
    // Large enough to be let go: 2048 x 2048, the top half green, the bottom half red.
    constexpr int SIDE = 2048;
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<uint32_t*>(image->pixels);
    for (int i = 0; i < SIDE * SIDE; ++i) pixels[i] = i / SIDE < SIDE / 2 ? GREEN : RED;
    ASSERT_EQ(IMG_SavePNG(image, dir.file("big.png").c_str()), 0);
    SDL_FreeSurface(image);
    RefPtr<Texture> texture = Texture::createFromFile(dir.file("big.png"));
    ASSERT_TRUE(texture);
    Sprite* sprite = addSprite(texture.get(), 40, 4, 4);
    draw();
    const std::vector<Color4B> first = wholeFrame();
    for (int frame = 0; frame < 200; ++frame) draw();
    EXPECT_EQ(wholeFrame(), first);
    sprite->setScale(48.0f / SIDE);
    draw();
    const std::vector<Color4B> rescaled = wholeFrame();
    expectPixel(20, 20, Color4B(0, 255, 0, 255));  // the top half green, 48 points from (4, 4) up
    expectPixel(20, 50, Color4B(255, 0, 0, 255));  // the bottom half red
    renderer = Renderer::createOffscreen(64, 64);
    draw();
    EXPECT_EQ(wholeFrame(), rescaled);
}

// A tile that counts how often it is drawn.
class CountedTile : public Sprite {
public:
    static CountedTile* create(Texture* texture, float points, int& draws) {
        auto* tile = new CountedTile(draws);
        tile->initWithTexture(texture,
                              Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())));
        tile->setScale(points / float(texture->getPixelsWide()));
        tile->autorelease();
        return tile;
    }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        ++_draws;
        Sprite::draw(renderer, toWorld);
    }

private:
    explicit CountedTile(int& draws) : _draws(draws) {}
    int& _draws;
};

// A long layer of 8-point cells, shown at twice its size and scrolled so that its columns 50 to
// 53 fill the 64 x 32 screen.
class LongTileLayer : public Offscreen {
protected:
    TileMapLayer* makeLayer(int columns, int rows) {
        TileMapLayer* layer = TileMapLayer::create("ground", Size(float(columns), float(rows)), Size(8, 8));
        layer->setScale(2);
        layer->setPosition(-50 * 16, 0);
        root->addChild(layer);
        return layer;
    }
    int draws = 0;
};

TEST_F(LongTileLayer, OnlyTheCellsInViewAreDrawnAndTheyShow) {
    TileMapLayer* layer = makeLayer(400, 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 400; ++column)
            layer->setTile(column, row, 1, CountedTile::create(solid(column % 2 ? RED : GREEN), 8, draws));
    draw();
    EXPECT_GT(draws, 0);
    EXPECT_LT(draws, 40);                          // the four columns in view and a margin, of 800 tiles
    expectPixel(2, 10, Color4B(0, 255, 0, 255));   // column 50
    expectPixel(61, 25, Color4B(255, 0, 0, 255));  // column 53
}

// A tile larger than a cell shows where it reaches into view from a cell outside it.
TEST_F(LongTileLayer, ATileReachingIntoViewFromOutsideIsDrawn) {
    TileMapLayer* layer = makeLayer(400, 2);
    layer->setTile(46, 1, 1, CountedTile::create(solid(BLUE), 40, draws));  // columns 46 to 50
    draw();
    expectPixel(2, 28, Color4B(0, 0, 255, 255));
    expectPixel(20, 28, CLEAR);
}

// Tiles added out of cell order draw in the order they were added, as any children do.
TEST_F(LongTileLayer, TilesAddedOutOfCellOrderKeepTheirOrder) {
    TileMapLayer* layer = makeLayer(400, 2);
    layer->setTile(52, 1, 1, CountedTile::create(solid(RED), 16, draws));
    layer->setTile(51, 1, 1, CountedTile::create(solid(GREEN), 16, draws));  // over the red one
    draw();
    expectPixel(36, 28, Color4B(0, 255, 0, 255));
}

TEST_F(Offscreen, ChildrenBelowZeroDrawBehindTheirParent) {
    Sprite* parent = addSprite(solid(GREEN), 16, 0, 0);
    Sprite* behind = addSprite(solid(RED), 32, 0, 0, parent);  // covers the parent
    Sprite* front = addSprite(solid(BLUE), 4, 0, 0, parent);
    // Sprite children live in the parent's scaled space: undo the scale for readable sizes.
    behind->setScale(behind->getScale() / parent->getScale());
    front->setScale(front->getScale() / parent->getScale());
    behind->setLocalZOrder(-1);
    draw();
    expectPixel(2, 30, Color4B(0, 0, 255, 255));   // the front child
    expectPixel(10, 24, Color4B(0, 255, 0, 255));  // the parent over the child behind it
    expectPixel(24, 24, Color4B(255, 0, 0, 255));  // the child behind, where the parent is not
}

TEST_F(Offscreen, InvisibleSubtreesAreSkipped) {
    Node* hidden = Node::create();
    root->addChild(hidden);
    addSprite(solid(WHITE), 16, 0, 0, hidden);
    hidden->setVisible(false);
    draw();
    expectPixel(8, 24, CLEAR);
}

// A node that clips its subtree to a rectangle, as scroll views do.
class ClipNode : public Node {
public:
    static ClipNode* create(const Rect& clip) {
        auto* node = new ClipNode();
        node->_clip = clip;
        node->autorelease();
        return node;
    }
    bool getClipRect(Rect& worldRect) const override {
        worldRect = _clip;
        return true;
    }

private:
    Rect _clip;
};

TEST_F(Offscreen, ClipsNestAndNarrow) {
    ClipNode* outer = ClipNode::create(Rect(0, 0, 32, 32));
    root->addChild(outer);
    outer->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 64, 32));
    ClipNode* disjoint = ClipNode::create(Rect(40, 0, 8, 8));  // outside the outer clip
    outer->addChild(disjoint);
    disjoint->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 64, 32));
    LayerColor* unclipped = LayerColor::create(Color4B(0, 0, 255, 255), 8, 8);
    unclipped->setPosition(56, 24);
    root->addChild(unclipped);  // after the clipping nodes: they no longer apply
    draw();
    expectPixel(16, 16, Color4B(255, 0, 0, 255));
    expectPixel(44, 28, CLEAR);  // neither the red layer nor the clipped-away green one
    expectPixel(60, 4, Color4B(0, 0, 255, 255));
}

TEST_F(Offscreen, ScreenshotIsAPngOfTheFrame) {
    root->addChild(LayerColor::create(Color4B(10, 200, 30, 255), 32, 32));
    draw();
    testing_support::TempDir dir;
    ASSERT_TRUE(renderer->saveScreenshot(dir.file("shot.png")));
    RefPtr<Texture> shot = Texture::createFromFile(dir.file("shot.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->getPixelsWide(), 64);
    ASSERT_EQ(shot->getPixelsHigh(), 32);
    EXPECT_EQ(shot->getPixels()[5 * 64 + 5], 0xff1ec80au);
    EXPECT_EQ(shot->getPixels()[5 * 64 + 40], 0xff000000u);
    EXPECT_FALSE(renderer->saveScreenshot(dir.file("missing/folder/shot.png")));
}

TEST_F(Offscreen, ReadingOutsideTheSurfaceGivesTransparentBlack) {
    draw();
    EXPECT_EQ(renderer->readPixel(-1, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(renderer->readPixel(64, 0), Color4B(0, 0, 0, 0));
}

// Textures keep a renderer's copy; either may be destroyed first (the sanitizer checks).
TEST(TextureCopies, SurviveRenderersAndTexturesGoingInAnyOrder) {
    Director::getInstance().reset();
    Director::getInstance().setFrameSize(Size(8, 8));
    Director::getInstance().setDesignResolutionSize(8, 8, ResolutionPolicy::EXACT_FIT);
    RefPtr<Texture> shared = solid(WHITE);
    RefPtr<Sprite> sprite = Sprite::createWithTexture(shared.get());
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScale(4);
    for (int round = 0; round < 2; ++round) {
        auto renderer = Renderer::createOffscreen(8, 8);
        renderer->beginFrame();
        renderer->visit(sprite.get());
        renderer->endFrame();
        EXPECT_EQ(renderer->readPixel(2, 6), Color4B(255, 255, 255, 255));
        renderer->resize(16, 16);  // a fresh surface needs fresh copies
        EXPECT_EQ(renderer->getWidth(), 16);
        renderer->beginFrame();
        renderer->visit(sprite.get());
        renderer->endFrame();
        EXPECT_EQ(renderer->readPixel(2, 6), Color4B(255, 255, 255, 255));
    }
    auto renderer = Renderer::createOffscreen(8, 8);
    RefPtr<Texture> shortLived = solid(RED);
    renderer->drawTexture(shortLived.get(), Rect(0, 0, 2, 2), Rect(0, 0, 2, 2), AffineTransform::identity(),
                          Color4B());
    shortLived = nullptr;
    sprite = nullptr;
    AutoreleasePool::drain();
}

}  // namespace
