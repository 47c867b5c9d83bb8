#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;

// Loaded assets drawn offscreen, one pixel per point, to check that what the readers produce
// is what the renderer expects.
class AssetDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance().reset();
        Director::getInstance().reset();
    }
    void TearDown() override {
        root = nullptr;
        renderer.reset();
        SpriteFrameCache::getInstance().removeSpriteFrames();
        TextureCache::getInstance().removeAllTextures();
        AutoreleasePool::drain();
        Director::getInstance().reset();
    }
    void draw(int width, int height, Node* node) {
        Director& director = Director::getInstance();
        director.setFrameSize(Size(width, height));
        director.setDesignResolutionSize(width, height, ResolutionPolicy::EXACT_FIT);
        renderer = Renderer::createOffscreen(width, height);
        ASSERT_NE(renderer, nullptr);
        root = Scene::create();
        root->addChild(node);
        renderer->beginFrame(Color4B(0, 0, 0, 255));
        renderer->visit(root.get());
        renderer->endFrame();
    }
    // The fixture map with its decoration layer shown fully opaque, 32 x 24 points.
    void drawFixtureMap() {
        std::string error;
        TileMap* map = TileMap::create(testing_support::fixture("tmx/map-csv.tmx"), &error);
        ASSERT_TRUE(map) << error;
        TileMapLayer* decor = map->getLayer("decor");
        decor->setVisible(true);
        decor->setOpacity(255);
        draw(32, 24, map);
    }
    // Pixel rows count from the top.
    void expectColour(int x, int y, Color3B expected) {
        Color4B got = renderer->readPixel(x, y);
        EXPECT_TRUE(got.r == expected.r && got.g == expected.g && got.b == expected.b)
            << "pixel (" << x << ", " << y << ") is " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    std::unique_ptr<Renderer> renderer;
    RefPtr<Scene> root;
};

// The sheet stores the 12 x 6 frame turned clockwise: red in its top atlas rows, which are the
// upright image's left half.
TEST_F(AssetDrawing, RotatedSheetFrameIsDrawnUpright) {
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        testing_support::fixture("plist/format3.plist")));
    Sprite* sprite = Sprite::createWithSpriteFrameName("rotated.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize(), Size(12, 6));
    sprite->setAnchorPoint(Vec2::ZERO);
    draw(12, 6, sprite);
    expectColour(1, 1, Color3B::RED);
    expectColour(4, 4, Color3B::RED);
    expectColour(7, 1, Color3B::BLUE);
    expectColour(10, 4, Color3B::BLUE);
}

// Every tile, flipped or turned, covers exactly its own cell.
TEST_F(AssetDrawing, TurnedTilesStayOnTheirCells) {
    ASSERT_NO_FATAL_FAILURE(drawFixtureMap());
    const Color3B black = Color3B::BLACK;
    struct Cell {
        int column, row;
        Color3B colour;
    } cells[] = {
        {0, 0, Color3B::RED}, {1, 0, Color3B::GREEN},  {2, 0, black},           {3, 0, Color3B::BLUE},
        {0, 1, black},        {1, 1, Color3B::YELLOW}, {2, 1, Color3B::YELLOW}, {3, 1, black},
        {0, 2, Color3B::RED}, {1, 2, Color3B::GREEN},  {2, 2, Color3B::BLUE},   {3, 2, Color3B::YELLOW},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(std::to_string(cell.column) + "," + std::to_string(cell.row));
        // Inner pixels only: tile 4's magenta corner is keyed out.
        expectColour(cell.column * 8 + 3, cell.row * 8 + 3, cell.colour);
        expectColour(cell.column * 8 + 5, cell.row * 8 + 5, cell.colour);
    }
}

// Tile 4 has a keyed-out (black) 2 x 2 corner at its top-left, which shows how it is turned.
TEST_F(AssetDrawing, TileFlagsTurnTheTileAsTiledDraws) {
    ASSERT_NO_FATAL_FAILURE(drawFixtureMap());
    expectColour(16, 8, Color3B::BLACK);  // cell (2, 1), unturned: corner top-left
    expectColour(22, 8, Color3B::YELLOW);
    expectColour(8, 8, Color3B::YELLOW);  // cell (1, 1), diagonal + horizontal: a clockwise quarter turn
    expectColour(15, 8, Color3B::BLACK);
    expectColour(15, 15, Color3B::YELLOW);
}

}  // namespace
