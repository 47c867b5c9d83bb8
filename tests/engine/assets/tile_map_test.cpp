/*
 * Loads small TMX maps through TileMap and checks what a game sees of them: layers, tile sprites,
 * object values, and the error given for a bad map. Tests on the fixture class share its map and
 * error members; load() fills both, and the checks then read layers and tiles through the map.
 * Because file lookup, director, textures and autoreleased objects are global state, each of those
 * tests is framed by a reset before and a teardown after. The ground layer's cells, which many
 * expected values depend on, run 1,2,0,3 / 0,0,4,0 / four flagged tiles, top row first.
 */
#include <gtest/gtest.h>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "support/TestSupport.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::TileMap;
using engine::Vec2;
using testing_support::fixture;
using testing_support::readFile;

// Keeps the loaded map alive for the length of a test, so raw layer, group and sprite pointers
// taken from it stay usable until the map is replaced or the node is removed.
class TileMapTest : public ::testing::Test {
protected:
    // Search paths and content scale are process-wide, so a test starts from the defaults even if
    // something outside this fixture changed them.
    void SetUp() override {
        engine::FileUtils::getInstance().reset();
        engine::Director::getInstance().reset();
    }
    // The order matters: the map's reference goes first, then the pool lets go of what it still
    // holds, and only then are the textures dropped and the singletons reset. A different order
    // would tear down shared state while nodes of the old map could still be alive.
    void TearDown() override {
        map = nullptr;
        engine::AutoreleasePool::drain();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::Director::getInstance().reset();
        engine::FileUtils::getInstance().reset();
    }
    // Returns a borrowed pointer, null when the load fails; the fixture's map member owns the
    // object, and a second call replaces it. Clearing error first keeps an earlier message from
    // being taken for this load's.
    TileMap* load(const std::string& file) {
        error.clear();
        map = TileMap::create(file, &error);
        return map.get();
    }
    engine::RefPtr<TileMap> map;
    std::string error;
};

// Follows the grid into points. The map is 4 x 3 tiles of 8 pixels, hence 32 x 24, and y is
// counted upwards from the bottom, so cell (0, 0) has y = (3 - 1 - 0) * 8 = 16.
TEST_F(TileMapTest, SizesAndOneSpritePerNonEmptyCell) {
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    EXPECT_EQ(map->getMapSize(), Size(4, 3));
    EXPECT_EQ(map->getTileSize(), Size(8, 8));
    EXPECT_EQ(map->getContentSize(), Size(32, 24));
    EXPECT_EQ(map->getProperties().at("music"), "level1");

    engine::TileMapLayer* ground = map->getLayer("ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getLayerSize(), Size(4, 3));
    // Twelve cells, four of them with gid 0: an empty cell gets no sprite, which leaves eight
    // children.
    EXPECT_EQ(ground->getChildrenCount(), 8u);
    // Row 0 is the top of the map: its cells sit at y = 2 tiles.
    EXPECT_EQ(ground->getTileAt(Vec2(0, 0))->getBoundingBox(), Rect(0, 16, 8, 8));
    EXPECT_EQ(ground->getTileAt(Vec2(2, 1))->getBoundingBox(), Rect(16, 8, 8, 8));
    // Texture rectangles count from the top of the image, unlike positions. The image has two
    // columns, so gid 2 is column 1 of row 0 at (8, 0), and gid 4 below is column 1 of row 1 at
    // (8, 8).
    EXPECT_EQ(ground->getTileAt(Vec2(1, 0))->getTextureRect(), Rect(8, 0, 8, 8));
    EXPECT_EQ(ground->getTileAt(Vec2(2, 1))->getTextureRect(), Rect(8, 8, 8, 8));
    EXPECT_EQ(ground->getPositionAt(Vec2(3, 2)), Vec2(24, 0));

    // The first cell is inside the map but has gid 0; the others lie outside on each side. Row
    // -0.5 is there because a plain cast to int would turn it into row 0 and find the tile at (0,
    // 0).
    for (Vec2 empty : {Vec2(2, 0), Vec2(-1, 0), Vec2(4, 0), Vec2(0, 3), Vec2(0, -0.5f)}) {
        EXPECT_EQ(ground->getTileGIDAt(empty), 0u) << empty.x << "," << empty.y;
        EXPECT_EQ(ground->getTileAt(empty), nullptr) << empty.x << "," << empty.y;
    }
    EXPECT_EQ(map->getLayer("nothing"), nullptr);
    EXPECT_EQ(map->getObjectGroup("nothing"), nullptr);
}

// Flip flags never reach the tile id; they turn the sprite, which stays on its cell.
TEST_F(TileMapTest, FlipFlagsAreMaskedAndTurnTheSprite) {
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    engine::TileMapLayer* ground = map->getLayer("ground");
    // One flag per cell along the bottom row: the stored value 0x20000003 must come apart as gid 3
    // and flags 0x20000000. That flag swaps the tile's axes, which a sprite can only show as a
    // vertical flip followed by a 90 degree clockwise turn. The flag 0x10000000 is reported but
    // leaves the sprite as it is.
    struct Case {
        Vec2 cell;
        uint32_t gid, flags;
        bool flipX, flipY;
        float rotation;
    } cases[] = {
        {{0, 2}, 1, 0x80000000u, true, false, 0},
        {{1, 2}, 2, 0x40000000u, false, true, 0},
        {{2, 2}, 3, 0x20000000u, false, true, 90},
        {{3, 2}, 4, 0x10000000u, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gid);
        EXPECT_EQ(ground->getTileGIDAt(c.cell), c.gid);
        EXPECT_EQ(ground->getTileFlagsAt(c.cell), c.flags);
        engine::Sprite* tile = ground->getTileAt(c.cell);
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->isFlippedX(), c.flipX);
        EXPECT_EQ(tile->isFlippedY(), c.flipY);
        EXPECT_EQ(tile->getRotation(), c.rotation);
        // A turn about the wrong point would push the sprite into a neighbouring cell, so the
        // box's corner is compared with the cell's own. The tolerance allows for the rounding of a
        // rotated box.
        Rect box = tile->getBoundingBox();
        Vec2 corner = ground->getPositionAt(c.cell);
        EXPECT_NEAR(box.origin.x, corner.x, 1e-4);
        EXPECT_NEAR(box.origin.y, corner.y, 1e-4);
        EXPECT_NEAR(box.size.width, 8, 1e-4);
    }
    // This cell stores 0xA0000004, that is 0x80000000 and 0x20000000 together with gid 4. The
    // horizontal flip cancels the mirroring of the axis swap, so a pure quarter turn remains and
    // neither flip may be set.
    engine::Sprite* quarterTurn = map->getLayer("decor")->getTileAt(Vec2(1, 1));
    ASSERT_TRUE(quarterTurn);
    EXPECT_EQ(quarterTurn->getRotation(), 90);  // diagonal + horizontal
    EXPECT_FALSE(quarterTurn->isFlippedX() || quarterTurn->isFlippedY());
}

TEST_F(TileMapTest, LayerOpacityVisibilityAndColourKey) {
    ASSERT_TRUE(load(fixture("tmx/map-zlib.tmx"))) << error;
    engine::TileMapLayer* decor = map->getLayer("decor");
    ASSERT_TRUE(decor);
    EXPECT_EQ(decor->getOpacity(), 128);
    EXPECT_FALSE(decor->isVisible());
    EXPECT_EQ(decor->getProperties().at("kind"), "decoration");
    // Hiding one layer must not hide its neighbour.
    EXPECT_TRUE(map->getLayer("ground")->isVisible());

    // Tile 4's top-left corner is magenta, the tileset's transparent colour.
    const engine::Texture* texture = map->getLayer("ground")->getTileAt(Vec2(2, 1))->getTexture();
    ASSERT_TRUE(texture);
    // Pixels are stored row by row from the top, 16 to a row, with alpha in the highest byte.
    // Index 8 * 16 + 8 is the pixel at (8, 8), where tile 4 begins; the next check looks two
    // pixels further right, so the colour key must clear matching pixels only and not the whole
    // tile.
    EXPECT_EQ(texture->getPixels()[8 * 16 + 8] >> 24, 0u);
    EXPECT_EQ(texture->getPixels()[8 * 16 + 10], 0xFF00FFFFu);  // yellow stays
}

TEST_F(TileMapTest, RemovingATileEmptiesItsCell) {
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    engine::TileMapLayer* ground = map->getLayer("ground");
    // The gid and the sprite have to go together, or the layer would report a tile that is no
    // longer drawn.
    ground->removeTileAt(Vec2(0, 0));
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 0u);
    EXPECT_EQ(ground->getTileAt(Vec2(0, 0)), nullptr);
    EXPECT_EQ(ground->getChildrenCount(), 7u);

    // Here the sprite leaves by itself, without the layer's removeTileAt, and the layer must still
    // notice and clear the cell.
    ground->getTileAt(Vec2(1, 0))->removeFromParent();
    EXPECT_EQ(ground->getTileGIDAt(Vec2(1, 0)), 0u);
    EXPECT_EQ(ground->getTileAt(Vec2(1, 0)), nullptr);
    // Neither an already empty cell nor one outside the map is an error: both calls change
    // nothing, so the count goes 8, 7, 6 and stays there.
    ground->removeTileAt(Vec2(1, 0));
    ground->removeTileAt(Vec2(40, 40));
    EXPECT_EQ(ground->getChildrenCount(), 6u);

    engine::AutoreleasePool::drain();  // the layer holds the only reference to its tiles
    // With the pool drained, removing the children destroys the sprites at once. Any pointer the
    // layer still kept for a cell would then dangle, and the lookups below would run into it.
    ground->removeAllChildren();
    // Both cells held a tile until now, gid 3 and gid 4, so null and 0 can only come from the
    // removal.
    for (Vec2 cell : {Vec2(3, 0), Vec2(2, 1)}) {
        EXPECT_EQ(ground->getTileAt(cell), nullptr);
        EXPECT_EQ(ground->getTileGIDAt(cell), 0u);
    }
}

TEST_F(TileMapTest, LayerTakenOutOfTheMapIsNoLongerFound) {
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    engine::AutoreleasePool::drain();  // the map holds the only reference to its layers
    // The layer is destroyed by this call, so a by-name lookup that kept its own list would return
    // a dead pointer. One layer is taken out alone, then the rest in bulk, as the two ways of
    // removal must both be noticed.
    map->getLayer("ground")->removeFromParent();
    EXPECT_EQ(map->getLayer("ground"), nullptr);
    map->removeAllChildren();
    for (const char* name : {"ground", "decor"}) EXPECT_EQ(map->getLayer(name), nullptr) << name;
}

// H = 3 rows x 8 px = 24; the group is offset by (3, 2).
TEST_F(TileMapTest, ObjectsUseABottomLeftOriginWithYUp) {
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    engine::TileMapObjectGroup* group = map->getObjectGroup("objects");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getObjects().size(), 4u);

    // Traced for this object, which is at x = 8, y = 4 in the file and 8 high: x = 8 + 3 = 11 and
    // y = 24 - (4 + 2) - 8 = 10. Values are kept as text, the custom properties hp, solid and
    // notes beside the built-in ones.
    engine::ValueMap box = group->getObject("box");  // rectangle: H - y - height
    EXPECT_EQ(box.at("x"), "11");
    EXPECT_EQ(box.at("y"), "10");
    EXPECT_EQ(box.at("width"), "16");
    EXPECT_EQ(box.at("height"), "8");
    EXPECT_EQ(box.at("type"), "crate");
    EXPECT_EQ(box.at("id"), "1");
    EXPECT_EQ(box.at("hp"), "3");
    EXPECT_EQ(box.at("solid"), "true");
    EXPECT_EQ(box.at("notes"), "first line\nsecond line");

    // A point has no height to subtract: y = 20 in the file gives 24 - (20 + 2) = 2.
    engine::ValueMap spawn = group->getObject("spawn");  // point: H - y
    EXPECT_EQ(engine::valueAsInt(spawn, "x"), 8);
    EXPECT_EQ(engine::valueAsInt(spawn, "y"), 2);
    EXPECT_EQ(spawn.at("type"), "marker");  // written as "class"

    // The file already gives the bottom edge of a tile object, so subtracting the height as for a
    // rectangle would put it 8 too low: 24 - (16 + 2) = 6.
    engine::ValueMap coin = group->getObject("coin");  // tile object: anchored at its bottom-left
    EXPECT_EQ(engine::valueAsInt(coin, "x"), 19);
    EXPECT_EQ(engine::valueAsInt(coin, "y"), 6);
    EXPECT_EQ(coin.at("gid"), "2");

    // Only the origin is moved to the bottom-left system, 24 - 2 = 22. The points stay relative to
    // it and just have y negated, so -8 means 8 below the origin.
    engine::ValueMap slope = group->getObject("slope");  // polygon: origin, points y up
    EXPECT_EQ(engine::valueAsInt(slope, "y"), 22);
    EXPECT_EQ(slope.at("points"), "0,0 8,0 8,-8");

    // An unknown name gives an empty map of values, not a failure, so callers can test empty().
    EXPECT_TRUE(group->getObject("nobody").empty());
}

TEST_F(TileMapTest, SizesAndObjectsAreInPointsUnderAContentScale) {
    // Set before the load so that the whole map is built under it. Each length is halved: tiles 8
    // to 4, content 32 x 24 to 16 x 12.
    engine::Director::getInstance().setContentScaleFactor(2);
    ASSERT_TRUE(load(fixture("tmx/map-csv.tmx"))) << error;
    EXPECT_EQ(map->getTileSize(), Size(4, 4));
    EXPECT_EQ(map->getContentSize(), Size(16, 12));
    EXPECT_EQ(map->getLayer("ground")->getTileAt(Vec2(0, 0))->getBoundingBox(), Rect(0, 8, 4, 4));
    engine::ValueMap box = map->getObjectGroup("objects")->getObject("box");
    // The pixel values 11 and 10 divided by 2. The text keeps the fraction where there is one and
    // has no trailing zeros where there is none.
    EXPECT_EQ(box.at("x"), "5.5");
    EXPECT_EQ(box.at("y"), "5");
}

// Gids of this tileset begin at 5, so gid 5 is its first tile, which sits one margin pixel in from
// the corner at (1, 1).
TEST_F(TileMapTest, ExternalTilesetWithMarginAndSpacing) {
    ASSERT_TRUE(load(fixture("tmx/external.tmx"))) << error;
    engine::TileMapLayer* ground = map->getLayer("ground");
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 5u);
    EXPECT_EQ(ground->getTileAt(Vec2(0, 0))->getTextureRect(), Rect(1, 1, 8, 8));
    // One step is tile plus spacing: 1 + 1 * (8 + 2) = 11 on both axes. The image width fits this,
    // 1 + 8 + 2 + 8 + 1 = 20 for two columns.
    EXPECT_EQ(ground->getTileAt(Vec2(1, 1))->getTextureRect(), Rect(11, 11, 8, 8));
    EXPECT_EQ(ground->getTileAt(Vec2(1, 1))->getTexture()->getPixelsWide(), 20);
}

// A map drawn with 8-pixel tiles, played where tiles are 32: everything four times as large, and
// a tile object without a type of its own has its tile's.
TEST_F(TileMapTest, AMapEnlargedToOtherTilesKeepsItsPlacesAndItsTileTypes) {
    testing_support::TempDir folder;
    // Tile ids count from 0 within the tileset while gids add firstgid, so the type given to tile
    // id 1 belongs to gid 2, the gid of both objects. The image is named by the fixture's path
    // because the map itself lies in a temporary folder.
    testing_support::writeFile(
        folder.file("small.tmx"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"2\" height=\"1\" "
        "tilewidth=\"8\" tileheight=\"8\" infinite=\"0\">\n"
        " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" "
        "columns=\"2\">\n"
        "  <image source=\"" +
            fixture("tmx/tiles.png") +
            "\" width=\"16\" height=\"16\"/>\n"
            "  <tile id=\"1\" type=\"coin\"/>\n"
            " </tileset>\n"
            " <layer id=\"1\" name=\"ground\" width=\"2\" height=\"1\">\n  <data "
            "encoding=\"csv\">\n1,4\n</data>\n </layer>\n"
            " <objectgroup id=\"2\" name=\"objects\">\n"
            "  <object id=\"1\" gid=\"2\" x=\"4\" y=\"8\" width=\"8\" height=\"8\"/>\n"
            "  <object id=\"2\" type=\"heart\" gid=\"2\" x=\"8\" y=\"8\" width=\"8\" height=\"8\"/>\n"
            " </objectgroup>\n"
            "</map>\n");
    // The factor is 32 / 8 = 4 and applies to the grid, the image and the objects alike.
    map = TileMap::createWithTilePixels(folder.file("small.tmx"), 32, &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->getTileSize(), Size(32, 32));
    engine::Sprite* tile = map->getLayer("ground")->getTileAt(Vec2(1, 0));
    // The map has a single row, so its cells are at y = 0 and the second one begins at x = 32.
    EXPECT_EQ(tile->getBoundingBox(), Rect(32, 0, 32, 32));
    EXPECT_EQ(tile->getTextureRect(), Rect(32, 32, 32, 32));  // the fourth tile of the enlarged image
    EXPECT_EQ(tile->getTexture()->getPixelsWide(), 64);
    // The objects have no names, so they are reached by index, in the order of the file. The first
    // has x = 4 and width 8 there, which become 16 and 32.
    const auto& objects = map->getObjectGroup("objects")->getObjects();
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0].at("x"), "16");
    EXPECT_EQ(objects[0].at("width"), "32");
    EXPECT_EQ(objects[0].at("type"), "coin");   // its tile's
    EXPECT_EQ(objects[1].at("type"), "heart");  // its own wins

    // 12 is not a whole multiple of 8, so the call is refused with the file and both sizes named.
    // The result is not stored, and the enlarged map stays in place.
    EXPECT_FALSE(TileMap::createWithTilePixels(folder.file("small.tmx"), 12, &error));
    EXPECT_NE(error.find("small.tmx: tiles of 8 x 8 pixels do not enlarge to 12 pixels"), std::string::npos)
        << error;
}

TEST_F(TileMapTest, MapsFoundThroughTheSearchPaths) {
    // The map is then asked for by a relative name, which resolves only against this folder; the
    // fixture's reset takes the path away again.
    engine::FileUtils::getInstance().setSearchPaths({fixture("")});
    ASSERT_TRUE(load("tmx/map-gzip.tmx")) << error;
    EXPECT_EQ(map->getLayer("ground")->getTileGIDAt(Vec2(3, 0)), 3u);
}

// A number counts only if the entire text is one: "12abc" yields the fallback, not 12. Fractions
// are cut towards zero, so -3.9 gives -3, and 1e10 is a number but too large for an int, so it
// falls back too.
TEST(ValueMapReading, NumbersAreReadWhole) {
    engine::ValueMap values = {{"a", "12.75"}, {"b", "-3.9"}, {"c", "12abc"}, {"d", "1e10"}, {"e", ""}};
    EXPECT_EQ(engine::valueAsInt(values, "a"), 12);
    EXPECT_EQ(engine::valueAsInt(values, "b"), -3);
    EXPECT_EQ(engine::valueAsInt(values, "c", 7), 7);
    EXPECT_EQ(engine::valueAsInt(values, "d", 7), 7);
    EXPECT_EQ(engine::valueAsInt(values, "e", 7), 7);
    EXPECT_EQ(engine::valueAsInt(values, "absent", 7), 7);
    // 12.75 has an exact binary form, which is why plain equality works here.
    EXPECT_EQ(engine::valueAsFloat(values, "a"), 12.75f);
    EXPECT_EQ(engine::valueAsFloat(values, "c", 1.5f), 1.5f);
    EXPECT_EQ(engine::valueAsString(values, "c"), "12abc");
    EXPECT_EQ(engine::valueAsString(values, "absent", "none"), "none");
}

// Each fault: no map, and one line naming the file and what is wrong.
TEST_F(TileMapTest, MalformedMapsGiveAClearErrorAndNoMap) {
    testing_support::TempDir dir;
    // The fixture's image is copied beside the broken maps, so its relative path still resolves
    // and a case fails for its own fault, not for a missing image.
    testing_support::writeFile(dir.file("tiles.png"), readFile(fixture("tmx/tiles.png")));
    const std::string base = readFile(fixture("tmx/map-csv.tmx"));
    // Every case starts from the good map and breaks it by text edits. In "gid beyond the image"
    // the tileset claims 8 tiles while its 16 x 16 image holds 4, so gid 7 passes the tileset's
    // range and must be caught by the image's size.
    struct Case {
        const char* what;
        // Pairs of old and new text, applied in order, each to the first match only.
        std::vector<std::pair<std::string, std::string>> edits;
        std::string fault;
    } cases[] = {
        {"truncated XML", {{"<objectgroup", ""}}, "malformed XML"},
        {"wrong data length", {{"0,0,4,0,", "0,0,4,"}}, "CSV data has 11 values, width x height asks for 12"},
        {"gid beyond every tileset",
         {{"0,0,4,0,", "0,0,99,0,"}},
         "gid 99 at cell (2, 1) is beyond every tileset"},
        {"gid beyond the image",
         {{"tilecount=\"4\"", "tilecount=\"8\""}, {"0,0,4,0,", "0,0,7,0,"}},
         "gid 7 at cell (2, 1) lies outside its tileset's image"},
        {"missing tileset image",
         {{"source=\"tiles.png\"", "source=\"gone.png\""}},
         "gone.png' cannot be loaded"},
        {"missing external tileset",
         {{"name=\"tiles\" tilewidth", "source=\"none.tsx\" name=\"tiles\" tilewidth"}},
         "none.tsx not found"},
        {"non-numeric attribute",
         {{"width=\"4\" height=\"3\" tilewidth", "width=\"12abc\" height=\"3\" tilewidth"}},
         "<map> width='12abc' is not a whole number"},
        {"non-numeric coordinate", {{"x=\"8\" y=\"4\"", "x=\"8px\" y=\"4\""}}, "x='8px' is not a number"},
        {"too many cells",
         {{"width=\"4\" height=\"3\" tilewidth", "width=\"100000\" height=\"100000\" tilewidth"}},
         "exceeds the limit"},
        {"infinite map", {{"infinite=\"0\"", "infinite=\"1\""}}, "infinite maps are not supported"},
        {"isometric map", {{"orthogonal", "isometric"}}, "orientation 'isometric' is not supported"},
        {"bad colour key", {{"trans=\"ff00ff\"", "trans=\"pink\""}}, "trans='pink' is not a colour"},
        {"image larger than any texture",
         {{"width=\"16\" height=\"16\"", "width=\"2147483647\" height=\"16\""}},
         "<image> width='2147483647' is outside 0..8192"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = base;
        for (const auto& [from, to] : c.edits) {
            size_t at = text.find(from);
            // Should the fixture change and the text no longer occur, the case stops here rather
            // than load an unbroken map.
            ASSERT_NE(at, std::string::npos) << from;
            // This one case cuts the text off at the match instead of replacing it, which leaves
            // the map element unclosed.
            text = from == "<objectgroup" ? text.substr(0, at) : text.replace(at, from.size(), to);
        }
        std::string path = dir.file("broken.tmx");
        testing_support::writeFile(path, text);
        // Emptied so that the last logged line can only come from the load below, which must log
        // the same message that it returns.
        engine::clearLoggedLines();
        EXPECT_EQ(TileMap::create(path, &error), nullptr);
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // Has to stop the test, since back() on an empty container is undefined.
        ASSERT_FALSE(engine::loggedLines().empty());
        EXPECT_NE(engine::loggedLines().back().find(error), std::string::npos);
    }
}

// The stream declares 2 x 2 cells but would inflate to 100 000 bytes.
TEST_F(TileMapTest, ZlibStreamThatInflatesPastTheDeclaredSizeIsRefused) {
    // Two by two cells of four bytes allow 16 bytes, so inflating has to stop as soon as the
    // output passes them.
    EXPECT_EQ(load(fixture("tmx/overflow-zlib.tmx")), nullptr);
    EXPECT_NE(error.find("inflates past width x height x 4 bytes"), std::string::npos) << error;
    EXPECT_EQ(load(fixture("tmx/absent.tmx")), nullptr);
    EXPECT_NE(error.find("absent.tmx: not found"), std::string::npos) << error;
}

}  // namespace
