#include <gtest/gtest.h>
#include <zlib.h>

#include "assets/Base64.h"
#include "assets/TmxParser.h"
#include "assets/TmxTileData.h"
#include "support/TestSupport.h"

namespace {

using testing_support::fixture;

const std::vector<uint32_t> GROUND = {1, 2, 0, 3, 0, 0, 4, 0, 0x80000001, 0x40000002, 0x20000003, 0x10000004};

TEST(TmxParser, EveryEncodingYieldsTheSameGids) {
    std::vector<std::string> encodings = {"csv", "base64", "zlib", "gzip"};
    if (engine::tileDataSupportsZstd()) encodings.push_back("zstd");
    for (const auto& encoding : encodings) {
        std::string error;
        auto map = engine::parseTmxFile(fixture("tmx/map-" + encoding + ".tmx"), error);
        ASSERT_TRUE(map) << encoding << ": " << error;
        ASSERT_EQ(map->layers.size(), 2u);
        EXPECT_EQ(map->layers[0].gids, GROUND) << encoding;
        std::vector<uint32_t> decor(12, 0);
        decor[5] = 0xA0000004;
        EXPECT_EQ(map->layers[1].gids, decor) << encoding;
    }
}

TEST(TmxParser, ReadsTheMapTilesetAndGroupHeaders) {
    std::string error;
    auto map = engine::parseTmxFile(fixture("tmx/map-csv.tmx"), error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->width, 4);
    EXPECT_EQ(map->height, 3);
    EXPECT_EQ(map->tileWidth, 8);
    EXPECT_EQ(map->properties.at("music"), "level1");
    ASSERT_EQ(map->tilesets.size(), 1u);
    const auto& tileset = map->tilesets[0];
    EXPECT_EQ(tileset.image.path, fixture("tmx/tiles.png"));
    EXPECT_EQ(tileset.image.transparentColor, 0xFF00FFu);
    EXPECT_EQ(tileset.tileCount, 4);
    ASSERT_EQ(map->objectGroups.size(), 1u);
    EXPECT_EQ(map->objectGroups[0].offset, engine::Vec2(3, 2));
    EXPECT_EQ(map->objectGroups[0].objects[1].shape, engine::TmxShape::Point);
    EXPECT_EQ(map->objectGroups[0].objects[3].points.size(), 3u);
}

// An external tileset's image is relative to the .tsx file, not to the map.
TEST(TmxParser, ExternalTilesetImageIsRelativeToTheTsx) {
    std::string error;
    auto map = engine::parseTmxFile(fixture("tmx/external.tmx"), error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->tilesets.size(), 1u);
    EXPECT_EQ(map->tilesets[0].firstGid, 5u);
    EXPECT_EQ(map->tilesets[0].margin, 1);
    EXPECT_EQ(map->tilesets[0].spacing, 2);
    EXPECT_EQ(map->tilesets[0].image.path, fixture("tmx/tsx/spaced.png"));
}

TEST(TmxParser, TileDataDecoding) {
    struct Case {
        const char* text;
        const char* encoding;
        const char* compression;
        size_t cells;
        std::vector<uint32_t> gids;  // empty: refused
    } cases[] = {
        {"\r\n 1, 2,\r\n3 ,4\n", "csv", "", 4, {1, 2, 3, 4}},
        {"4294967295", "csv", "", 1, {0xFFFFFFFFu}},
        {"1,2,3", "csv", "", 4, {}},
        {"1,2,3,4,5", "csv", "", 4, {}},
        {"1,2,,4", "csv", "", 4, {}},
        {"1,2,3,4,\n", "csv", "", 4, {1, 2, 3, 4}},
        {"1,2,3,4,,", "csv", "", 4, {}},
        {"1,2,3,", "csv", "", 4, {}},
        {"", "csv", "", 1, {}},
        {"1,0x2,3,4", "csv", "", 4, {}},
        {"1,-2,3,4", "csv", "", 4, {}},
        {"4294967296", "csv", "", 1, {}},
        {"AQAAAAIAAAA=", "base64", "", 2, {1, 2}},
        {" AQAA\n AAIA AAA= ", "base64", "", 2, {1, 2}},
        {"AQAAAAIAAAA=", "base64", "", 3, {}},
        {"AQAA*AIAAAA=", "base64", "", 2, {}},
        {"AQAAAAIAAAA=AAAA", "base64", "", 2, {}},
        {"AQAAAAIAAAA=", "base64", "lz4", 2, {}},
        {"AQAAAAIAAAA=", "base64", "zlib", 2, {}},
        {"1,2", "xml", "", 2, {}},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> gids;
        std::string error;
        bool ok = engine::decodeTileData(c.text, c.encoding, c.compression, c.cells, gids, error);
        EXPECT_EQ(ok, !c.gids.empty()) << c.text << " " << error;
        if (ok) EXPECT_EQ(gids, c.gids) << c.text;
        if (!ok) EXPECT_FALSE(error.empty()) << c.text;
    }
}

// Compressed layers are cheap to write (3000 x 3000 cells of zeros deflate to some 35 KB), so
// the limit of 4096 x 4096 cells counts all layers together.
TEST(TmxParser, CellLimitCountsEveryLayer) {
    std::string zeros(size_t(3000) * 3000 * 4, '\0');
    uLongf size = compressBound(uLong(zeros.size()));
    std::string packed(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                       reinterpret_cast<const Bytef*>(zeros.data()), uLong(zeros.size())),
              Z_OK);
    packed.resize(size);
    const std::string head =
        "<map orientation=\"orthogonal\" width=\"3000\" height=\"3000\" tilewidth=\"8\" tileheight=\"8\">";
    const std::string layer = "<layer name=\"big\"><data encoding=\"base64\" compression=\"zlib\">" +
                              engine::encodeBase64(packed) + "</data></layer>";
    std::string error;
    auto one = engine::parseTmx(head + layer + "</map>", "", error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->layers[0].gids.size(), size_t(3000) * 3000);
    EXPECT_FALSE(engine::parseTmx(head + layer + layer + "</map>", "", error));
    EXPECT_NE(error.find("the layers exceed 4096 x 4096 cells in all"), std::string::npos) << error;
}

TEST(Base64, EncodingRoundTripsEveryPaddingLength) {
    const std::string bytes("\x00\xff\x10\x80\x7f", 5);
    for (size_t length = 0; length <= bytes.size(); ++length) {
        std::string part = bytes.substr(0, length);
        std::string text = engine::encodeBase64(part);
        EXPECT_EQ(text.size() % 4, 0u);
        auto back = engine::decodeBase64(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(std::string(back->begin(), back->end()), part) << text;
    }
    EXPECT_EQ(engine::encodeBase64("Leap"), "TGVhcA==");
}

}  // namespace
