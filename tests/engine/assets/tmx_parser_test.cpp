/*
 * Checks the TMX parser below the level of sprites: maps given as files or as strings built in the
 * test go in, and plain structures or an error text come out. Besides the fields it reads, the
 * tests pin down how paths are resolved, which tile data is accepted and where the size limits
 * lie. The table tests share one pattern, in which a case with an empty error or a filled gid list
 * must be accepted and the others refused with a message. Base64 is tested at the end, as the
 * layer tests use its encoder to build their input.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>

#include "assets/Base64.h"
#include "assets/TmxParser.h"
#include "assets/TmxTileData.h"
#include "engine/assets/FileUtils.h"
#include "support/TestSupport.h"

namespace {

using testing_support::fixture;

// The ground layer of the fixture maps, four values to a row. The parser hands gids over with
// their flip flags still in the top bits, so 0x80000001 is tile 1 with one flag set.
const std::vector<uint32_t> GROUND = {1, 2, 0, 3, 0, 0, 4, 0, 0x80000001, 0x40000002, 0x20000003, 0x10000004};

TEST(TmxParser, EveryEncodingYieldsTheSameGids) {
    std::vector<std::string> encodings = {"csv", "base64", "zlib", "gzip"};
    // Decoding zstd depends on how the engine was built, so that map is only tried where it can be
    // read.
    if (engine::tileDataSupportsZstd()) encodings.push_back("zstd");
    for (const auto& encoding : encodings) {
        std::string error;
        auto map = engine::parseTmxFile(fixture("tmx/map-" + encoding + ".tmx"), error);
        ASSERT_TRUE(map) << encoding << ": " << error;
        ASSERT_EQ(map->layers.size(), 2u);
        EXPECT_EQ(map->layers[0].gids, GROUND) << encoding;
        std::vector<uint32_t> decor(12, 0);
        // Index 5 is row 1, column 1 of a layer four cells wide; the value is tile 4 with the
        // flags 0x80000000 and 0x20000000.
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
    // The map names its image relative to itself; the parser returns it already joined with the
    // map's folder.
    EXPECT_EQ(tileset.image.path, fixture("tmx/tiles.png"));
    EXPECT_EQ(tileset.image.transparentColor, 0xFF00FFu);
    EXPECT_EQ(tileset.tileCount, 4);
    ASSERT_EQ(map->objectGroups.size(), 1u);
    EXPECT_EQ(map->objectGroups[0].offset, engine::Vec2(3, 2));
    // Objects keep the order of the file, which these indices rely on.
    EXPECT_EQ(map->objectGroups[0].objects[1].shape, engine::TmxShape::Point);
    EXPECT_EQ(map->objectGroups[0].objects[3].points.size(), 3u);
}

// An external tileset's image is relative to the .tsx file, not to the map.
TEST(TmxParser, ExternalTilesetImageIsRelativeToTheTsx) {
    std::string error;
    auto map = engine::parseTmxFile(fixture("tmx/external.tmx"), error);
    ASSERT_TRUE(map) << error;
    ASSERT_EQ(map->tilesets.size(), 1u);
    // The first gid comes from the map, which may place the same tileset anywhere in its range,
    // while margin and spacing belong to the tileset's own file.
    EXPECT_EQ(map->tilesets[0].firstGid, 5u);
    EXPECT_EQ(map->tilesets[0].margin, 1);
    EXPECT_EQ(map->tilesets[0].spacing, 2);
    EXPECT_EQ(map->tilesets[0].image.path, fixture("tmx/tsx/spaced.png"));
}

// Inside the resources, the same relative paths are fine as long as they stay inside.
TEST(TmxParser, TilesetAndImagePathsMustStayInsideTheResources) {
    testing_support::TempDir dir;
    const std::string root = dir.file("resources/");
    std::filesystem::create_directories(dir.path() / "resources" / "tiled");
    std::filesystem::create_directories(dir.path() / "resources" / "img");
    // The image named here is never created, and neither is the one used beside the maps: parsing
    // settles the path without opening the picture.
    testing_support::writeFile(dir.file("resources/tiled/set.tsx"),
                               "<tileset name=\"s\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"1\" columns=\"1\">"
                               "<image source=\"../img/tiles.png\" width=\"8\" height=\"8\"/></tileset>");
    // The file exists, so a refusal has to come from where it lies, not from its being absent.
    testing_support::writeFile(dir.file("secret.tsx"), "<tileset/>");
    // The search path is what makes this folder the resources folder; leading outside is judged
    // against it.
    engine::FileUtils::getInstance().setSearchPaths({root});
    auto map = [](const std::string& tileset) {
        return "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">" +
               tileset + "</map>";
    };
    // Stops inside the source attribute, and each case adds the path and closes the elements.
    const std::string inline_ = "<tileset firstgid=\"1\" name=\"i\" tilewidth=\"8\" tileheight=\"8\"><image source=\"";
    struct Case {
        const char* name;
        std::string tileset;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {"an external tileset beside the maps", "<tileset firstgid=\"1\" source=\"../tiled/set.tsx\"/>", ""},
        {"an image beside the maps", inline_ + "tiles.png\" width=\"8\" height=\"8\"/></tileset>", ""},
        {"an external tileset above the resources", "<tileset firstgid=\"1\" source=\"../../secret.tsx\"/>",
         "'../../secret.tsx' leads outside the resources folder"},
        {"an image anywhere on the machine", inline_ + "../../../../../../etc/passwd\"/></tileset>",
         "leads outside the resources folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The maps are taken to lie in img/, so "../tiled/set.tsx" stays within the resources,
        // whereas "../../secret.tsx" climbs one level past them.
        const auto parsed = engine::parseTmx(map(c.tileset), root + "img/", error);
        if (*c.error == '\0') {
            EXPECT_TRUE(parsed) << c.name << ": " << error;
        } else {
            EXPECT_FALSE(parsed) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(TmxParser, TileDataDecoding) {
    // A list of numbers may end in one comma but not two, must hold exactly the asked count, and
    // takes plain decimals up to 4294967295, the largest 32-bit value. In base64 each cell takes
    // four bytes: twelve characters with one pad are 8 bytes, enough for two cells and refused for
    // three. White space is skipped, but a foreign character or text after the padding is an
    // error.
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
        // An empty expected list stands for refusal, so its emptiness alone decides which result
        // is right.
        EXPECT_EQ(ok, !c.gids.empty()) << c.text << " " << error;
        if (ok) EXPECT_EQ(gids, c.gids) << c.text;
        if (!ok) EXPECT_FALSE(error.empty()) << c.text;
    }
}

// Compressed layers are cheap to write (3000 x 3000 cells of zeros deflate to some 35 KB), so
// the limit of 4096 x 4096 cells counts all layers together.
TEST(TmxParser, CellLimitCountsEveryLayer) {
    std::string zeros(size_t(3000) * 3000 * 4, '\0');
    // zlib needs room for the worst case before it compresses; the call then overwrites size with
    // the length really used, and the buffer is cut to that. Without the cut, the unused tail
    // would be encoded as part of the layer.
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
    // 9,000,000 cells are within the limit of 16,777,216.
    EXPECT_EQ(one->layers[0].gids.size(), size_t(3000) * 3000);
    // Two such layers make 18,000,000, so the second is refused although it would be accepted
    // alone.
    EXPECT_FALSE(engine::parseTmx(head + layer + layer + "</map>", "", error));
    EXPECT_NE(error.find("the layers exceed 4096 x 4096 cells in all"), std::string::npos) << error;
}

// A few bytes of XML make a whole object, property or point: each is counted, and the one past
// the limit refuses the map with a line saying which limit.
TEST(TmxParser, ObjectsPropertiesPointsAndTextsAreBounded) {
    auto repeat = [](const std::string& piece, size_t times) {
        std::string out;
        out.reserve(piece.size() * times);
        for (size_t i = 0; i < times; ++i) out += piece;
        return out;
    };
    // Numbered names keep the properties distinct, so none can replace another and the count is
    // the real one.
    auto properties = [&](size_t count) {
        std::string out = "<properties>";
        for (size_t i = 0; i < count; ++i) out += "<property name=\"p" + std::to_string(i) + "\" value=\"1\"/>";
        return out + "</properties>";
    };
    auto polygon = [&](size_t points) {
        return "<object id=\"1\"><polygon points=\"" + repeat("1,1 ", points) + "\"/></object>";
    };
    // Left open on purpose: the closing tag is added after the body of each case.
    const std::string head =
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\">";
    struct Case {
        const char* name;
        std::string body;
        const char* error;  // empty: accepted
    };
    // Limits are tested from both sides where it is cheap. Two groups of 32768 objects make
    // exactly 65536 and pass; one more in the second group fails, which shows that the count runs
    // across groups. Errors name the place, down to the group and the object id.
    const Case cases[] = {
        {"objects at the limit", "<objectgroup>" + repeat("<object/>", 32768) + "</objectgroup><objectgroup>" +
                                     repeat("<object/>", 32768) + "</objectgroup>", ""},
        {"one object more, in another group", "<objectgroup>" + repeat("<object/>", 32768) +
                                                 "</objectgroup><objectgroup name=\"b\">" +
                                                 repeat("<object/>", 32769) + "</objectgroup>",
         "object group 'b': the map has more than 65536 objects"},
        {"properties of a map", properties(1025), "more than 1024 properties"},
        {"properties of an object",
         "<objectgroup name=\"g\"><object id=\"7\">" + properties(1025) + "</object></objectgroup>",
         "object group 'g': object 7: more than 1024 properties"},
        {"points at the limit", "<objectgroup>" + polygon(4096) + "</objectgroup>", ""},
        {"one point more", "<objectgroup>" + polygon(4097) + "</objectgroup>", "(or more than 4096 of them)"},
        {"a long property", "<properties><property name=\"note\" value=\"" + std::string(65537, 'x') +
                                "\"/></properties>",
         "property 'note' is longer than 65536 bytes"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto map = engine::parseTmx(head + c.body + "</map>", "", error);
        if (*c.error == '\0') {
            EXPECT_TRUE(map) << c.name << ": " << error;
        } else {
            // The fault must leave no partial map behind, so the result is checked as well as the
            // text.
            EXPECT_FALSE(map) << c.name;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
        }
    }
}

TEST(Base64, EncodingRoundTripsEveryPaddingLength) {
    // The length is given because the first byte is zero, which would otherwise end the literal at
    // once.
    const std::string bytes("\x00\xff\x10\x80\x7f", 5);
    // Lengths 0 to 5 go twice through each remainder of 3, and so through no, two and one padding
    // characters. Length 0 must decode to an empty result that still counts as success.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        std::string part = bytes.substr(0, length);
        std::string text = engine::encodeBase64(part);
        EXPECT_EQ(text.size() % 4, 0u);
        auto back = engine::decodeBase64(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(std::string(back->begin(), back->end()), part) << text;
    }
    // A known text is compared too, since an encoder and decoder sharing the same mistake would
    // still pass the round trip.
    EXPECT_EQ(engine::encodeBase64("Leap"), "TGVhcA==");
}

}  // namespace
