/*
 * Checks the path from a sprite sheet's property list to usable sprite frames, in two stages. The
 * parser tests feed XML text in and compare the resulting definitions or the fault message,
 * without touching textures. The cache tests load sheets by file name, which also brings in the
 * texture, and then look frames up by name. The frame and texture caches are singletons shared by
 * the tests, so the fixture clears the frames and the search paths around each one.
 */
#include <gtest/gtest.h>

#include "assets/PlistReader.h"

#include "assets/SpriteSheetParser.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "support/TestSupport.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using testing_support::fixture;
using testing_support::readFile;

// Returns a pointer into the sheet's own frame list, or null when no frame has the name, so the
// sheet must outlive the result.
const engine::SheetFrameDefinition* frameNamed(const engine::SheetDefinition& sheet,
                                               const std::string& name) {
    for (const auto& frame : sheet.frames)
        if (frame.name == name) return &frame;
    return nullptr;
}

// Wraps frameBody, which goes in as raw XML, in a sheet with a single frame called "f"; the fault
// messages expected below quote that name. No texture name is given, so this suits the parser but
// not the cache.
std::string sheetWithFrame(int format, const std::string& frameBody) {
    return "<plist><dict><key>frames</key><dict><key>f</key><dict>" + frameBody +
           "</dict></dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer></dict></dict></plist>";
}

TEST(SpriteSheetParser, Format2GivesRectsOffsetsAndRotation) {
    std::string error;
    auto sheet = engine::parseSpriteSheet(readFile(fixture("plist/format2.plist")), error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->format, 2);
    EXPECT_EQ(sheet->textureFileName, "sheet.png");
    EXPECT_EQ(sheet->textureSize, Size(32, 16));

    auto* trimmed = frameNamed(*sheet, "trimmed.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->rect, Rect(10, 0, 8, 6));
    // Offsets keep the sign they have in the file. The conversion to a top-left position is left
    // to SpriteFrame.
    EXPECT_EQ(trimmed->offset, Vec2(1, -2));
    EXPECT_EQ(trimmed->originalSize, Size(14, 12));
    EXPECT_FALSE(trimmed->rotated);

    auto* rotated = frameNamed(*sheet, "rotated.png");
    ASSERT_TRUE(rotated);
    EXPECT_TRUE(rotated->rotated);
    EXPECT_EQ(rotated->rect, Rect(20, 0, 12, 6));  // unrotated size; the atlas holds 6 x 12
    EXPECT_EQ(rotated->originalSize, Size(12, 6));
}

TEST(SpriteSheetParser, Format3TakesTheSpriteSizeFractionsAndAliases) {
    std::string error;
    auto sheet = engine::parseSpriteSheet(readFile(fixture("plist/format3.plist")), error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->format, 3);
    auto* trimmed = frameNamed(*sheet, "trimmed.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->rect, Rect(10, 0, 8, 6));
    // Half points must survive: a trimmed sprite whose margins differ by an odd number of pixels
    // has its centre between two pixels.
    EXPECT_EQ(trimmed->offset, Vec2(0.5f, -1.5f));
    EXPECT_EQ(trimmed->originalSize, Size(14, 12));
    auto* rotated = frameNamed(*sheet, "rotated.png");
    ASSERT_TRUE(rotated);
    EXPECT_TRUE(rotated->rotated);
    EXPECT_EQ(rotated->aliases, std::vector<std::string>{"rotated-alias.png"});
}

TEST(SpriteSheetParser, OlderFormatsAndAbsoluteOriginalSizes) {
    std::string error;
    // Format 0 spells each number out under its own key, where format 1 packs the rectangle into
    // one string.
    auto zero = engine::parseSpriteSheet(
        sheetWithFrame(
            0,
            "<key>x</key><integer>2</integer><key>y</key><integer>3</integer>"
            "<key>width</key><integer>4</integer><key>height</key><real>5</real>"
            "<key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>"
            "<key>originalWidth</key><integer>-6</integer><key>originalHeight</key><integer>7</integer>"),
        error);
    ASSERT_TRUE(zero) << error;
    EXPECT_EQ(zero->frames[0].rect, Rect(2, 3, 4, 5));
    EXPECT_EQ(zero->frames[0].offset, Vec2(0.5f, -1));
    // The file says -6 for the width; the parser takes the absolute value.
    EXPECT_EQ(zero->frames[0].originalSize, Size(6, 7));

    auto one = engine::parseSpriteSheet(
        sheetWithFrame(1, "<key>frame</key><string>{{ 1 , 2 },{3,4}}</string>"), error);
    ASSERT_TRUE(one) << error;
    EXPECT_EQ(one->frames[0].rect, Rect(1, 2, 3, 4));
    EXPECT_EQ(one->frames[0].originalSize, Size(3, 4));  // untrimmed when the file gives none
}

TEST(SpriteSheetParser, MalformedSheetsNameTheFault) {
    std::string manyValues = "<plist><array>";
    // Puts exactly MAX_PLIST_VALUES entries inside one array, which must already be refused.
    for (size_t i = 0; i < engine::MAX_PLIST_VALUES; ++i) manyValues += "<true/>";
    manyValues += "</array></plist>";
    struct Case {
        std::string xml;
        std::string fault;
    } cases[] = {
        {sheetWithFrame(2, "<key>frame</key><string>{{1,2},{3,x}}</string>"),
         "frame 'f': missing or malformed frame"},
        {sheetWithFrame(2, "<key>offset</key><string>{0,0}</string>"),
         "frame 'f': missing or malformed frame"},
        {sheetWithFrame(0,
                        "<key>x</key><string>12abc</string><key>y</key><integer>0</integer>"
                        "<key>width</key><integer>1</integer><key>height</key><integer>1</integer>"),
         "frame 'f': missing or malformed x"},
        {sheetWithFrame(2, "<key>frame</key><string>{{0,0},{0,4}}</string>"), "empty or negative size"},
        {sheetWithFrame(
             2, "<key>frame</key><string>{{0,0},{2,2}}</string><key>rotated</key><string>yes</string>"),
         "malformed rotated"},
        {sheetWithFrame(4, ""), "unsupported format '4'"},
        {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no 'frames' dictionary"},
        {"<plist><dict><key>frames</key><dict><key>a</key>", "malformed XML"},
        {"<nothing/>", "not a property list"},
        {manyValues, "more than 262144 values"},
    };
    // Each fault is looked for as part of the message, so wording around it may change. The XML is
    // cut to 200 characters because the last case is far too long to print.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::parseSpriteSheet(c.xml, error)) << c.xml.substr(0, 200);
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST(SpriteSheetParser, PointAndRectStrings) {
    EXPECT_EQ(engine::parsePlistPoint("{0.5,-37.5}"), Vec2(0.5f, -37.5f));
    EXPECT_EQ(engine::parsePlistRect("{{252, 1},{251, 181}}"), Rect(252, 1, 251, 181));
    // The whole string has to match: a wrong number of values, missing braces, trailing text, a
    // half-written exponent and nan are each refused rather than read as far as they go.
    for (const char* bad : {"", "{}", "{1}", "{1,2,3}", "1,2", "{1,2}x", "{1e,2}", "{nan,1}"})
        EXPECT_FALSE(engine::parsePlistPoint(bad)) << bad;
    // Covers a third pair, a missing comma between the pairs, a size without braces and a missing
    // closing brace.
    for (const char* bad : {"{{1,2},{3,4},{5,6}}", "{{1,2}{3,4}}", "{{1,2},3,4}", "{{1,2},{3,4}"})
        EXPECT_FALSE(engine::parsePlistRect(bad)) << bad;
}

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().reset();
        // Lets the tests name sheets without a directory, as "format2.plist".
        engine::FileUtils::getInstance().setSearchPaths({fixture("plist")});
        cache.removeSpriteFrames();
    }
    void TearDown() override {
        cache.removeSpriteFrames();
        engine::FileUtils::getInstance().reset();
    }
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithTheTextureBesideThePlist) {
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("format2.plist"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("format2.plist"));
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("format2.plist"));

    engine::SpriteFrame* trimmed = cache.getSpriteFrameByName("trimmed.png");
    ASSERT_TRUE(trimmed);
    ASSERT_TRUE(trimmed->getTexture());
    // The texture's real width agrees with the 32 that the sheet's metadata states.
    EXPECT_EQ(trimmed->getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(trimmed->getRect(), Rect(10, 0, 8, 6));
    // (W - w) / 2 + ox, (H - h) / 2 - oy with W x H = 14 x 12, w x h = 8 x 6, offset (1, -2).
    EXPECT_EQ(trimmed->getTrimmedTopLeft(), Vec2(4, 5));
    EXPECT_TRUE(cache.getSpriteFrameByName("rotated.png")->isRotated());
}

TEST_F(SpriteFrameCacheTest, AliasesNameTheSameFrame) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile("format3.plist"));
    // Compares pointers: an alias leads to the very same frame object, not to an equal copy.
    EXPECT_EQ(cache.getSpriteFrameByName("rotated-alias.png"), cache.getSpriteFrameByName("rotated.png"));
    EXPECT_TRUE(cache.hasSpriteFrame("rotated-alias.png"));
}

TEST_F(SpriteFrameCacheTest, MissingFramesAndSheetsGiveNullAndOneLine) {
    // Clears lines logged earlier, so the count below belongs to this one load.
    engine::clearLoggedLines();
    EXPECT_FALSE(cache.addSpriteFramesWithFile("absent.plist"));
    ASSERT_EQ(engine::loggedLines().size(), 1u);
    EXPECT_NE(engine::loggedLines()[0].find("absent.plist"), std::string::npos);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("absent.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("nothing.png"), nullptr);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheTextureAreSkipped) {
    testing_support::TempDir dir;
    std::string sheet = readFile(fixture("plist/format2.plist"));
    // The 15 is the length of the text being replaced. The turned frame fitted before, as 20 + 6 =
    // 26 is within 32; now 28 + 6 = 34 is not.
    sheet.replace(sheet.find("{{20,0},{12,6}}"), 15, "{{28,0},{12,6}}");  // 6 wide from x 28 > 32
    testing_support::writeFile(dir.file("shifted.plist"), sheet);
    // The image must sit beside the new plist under the name its metadata gives, or the whole
    // sheet would be refused.
    testing_support::writeFile(dir.file("sheet.png"), readFile(fixture("plist/sheet.png")));
    engine::clearLoggedLines();
    // One bad frame does not fail the sheet: the load succeeds, the other frames are kept and a
    // single line names the one left out.
    ASSERT_TRUE(cache.addSpriteFramesWithFile(dir.file("shifted.plist")));
    EXPECT_EQ(cache.getSpriteFrameByName("rotated.png"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("trimmed.png"), nullptr);
    ASSERT_EQ(engine::loggedLines().size(), 1u);
    EXPECT_NE(engine::loggedLines()[0].find("'rotated.png' lies outside"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, ARemovedSheetIsForgottenWhileItsSpritesKeepTheirPicture) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile("format2.plist"));
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_TRUE(sprite);
    engine::Texture* texture = cache.getSpriteFrameByName("trimmed.png")->getTexture();
    ASSERT_EQ(engine::TextureCache::getInstance().getTextureForKey("sheet.png"), texture);
    // Another sheet on the same image holds it in the cache.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("format3.plist"));
    // Both sheets define trimmed.png and use sheet.png, so dropping format3 must leave format2's
    // frames and the shared texture in place.
    cache.removeSpriteFramesFromFile("format3.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("format3.plist"));
    EXPECT_TRUE(cache.hasSpriteFrame("trimmed.png"));
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("sheet.png"), texture);

    cache.removeSpriteFramesFromFile("format2.plist");
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("format2.plist"));
    EXPECT_FALSE(cache.hasSpriteFrame("trimmed.png"));
    // With the last sheet using it gone, the texture cache lets go of the image too.
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("sheet.png"), nullptr);
    // The sprite still holds its frame's texture, pixels and all.
    EXPECT_EQ(sprite->getTexture(), texture);
    // 32 pixels per row times the height: the full picture is still there, not just the texture
    // object.
    EXPECT_EQ(texture->getPixels().size(), 32u * static_cast<size_t>(texture->getPixelsHigh()));
    // Removing a sheet that was never loaded does nothing, and the next load still works.
    cache.removeSpriteFramesFromFile("never-loaded.plist");
    // Loading it again reads it afresh.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("format2.plist"));
    // The sprite keeps the old texture alive, so its address cannot be reused and a different
    // pointer proves that a new one was made.
    EXPECT_NE(cache.getSpriteFrameByName("trimmed.png")->getTexture(), texture);
}

TEST_F(SpriteFrameCacheTest, MissingTextureRefusesTheSheet) {
    testing_support::TempDir dir;
    // Only the plist is copied. The search path set in SetUp does contain a sheet.png, yet the
    // load must fail: the texture is expected beside its own plist.
    testing_support::writeFile(dir.file("lonely.plist"), readFile(fixture("plist/format2.plist")));
    std::string error;
    EXPECT_FALSE(cache.addSpriteFramesWithFile(dir.file("lonely.plist"), &error));
    EXPECT_NE(error.find("lonely.plist: texture"), std::string::npos) << error;
    // A refused sheet leaves none of its frames behind, even though the plist itself parsed.
    EXPECT_FALSE(cache.hasSpriteFrame("trimmed.png"));
}

}  // namespace
