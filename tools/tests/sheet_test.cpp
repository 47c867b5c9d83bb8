// Packed sheets: the plist's rectangles, read back as a game would, must cut exactly the
// scaled frames out of the scaled sheet image, with no two frames overlapping.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <map>

#include "Sheet.h"

using namespace contentgen;

namespace {

// Packs a set of frames once, then at each scale reads the plist back and compares the rectangle
// it gives, pixel by pixel, with the frame scaled on its own. Rectangles are in pixels of the
// scaled sheet, and their right and bottom edges, x + w and y + h, lie just outside. readPlist
// hands back the rectangles by frame name and the texture name and sheet size through its
// references.
struct Rect {
    int x, y, w, h;
};

// A plist dict lists keys and values as siblings, so a value is the next sibling of the expected
// kind after its key. The width and height stay as the caller set them if no size is found.
std::map<std::string, Rect> readPlist(const std::string& xml, std::string& texture, int& width, int& height) {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(xml.c_str(), xml.size()), tinyxml2::XML_SUCCESS);
    std::map<std::string, Rect> out;
    auto* root = doc.FirstChildElement("plist")->FirstChildElement("dict");
    for (auto* key = root->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        auto* dict = key->NextSiblingElement("dict");
        if (std::string(key->GetText()) == "frames") {
            for (auto* fk = dict->FirstChildElement("key"); fk; fk = fk->NextSiblingElement("key")) {
                auto* fd = fk->NextSiblingElement("dict");
                for (auto* k = fd->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
                    if (std::string(k->GetText()) == "frame") {
                        Rect r{};
                        // A result of 4 means that all the numbers were read, braces and commas
                        // matching on the way.
                        EXPECT_EQ(std::sscanf(k->NextSiblingElement("string")->GetText(), "{{%d,%d},{%d,%d}}", &r.x,
                                              &r.y, &r.w, &r.h),
                                  4);
                        out[fk->GetText()] = r;
                    }
                    if (std::string(k->GetText()) == "rotated") EXPECT_NE(k->NextSiblingElement("false"), nullptr);
                }
            }
        } else {
            for (auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
                std::string name = k->GetText();
                if (name == "textureFileName") texture = k->NextSiblingElement("string")->GetText();
                if (name == "size") std::sscanf(k->NextSiblingElement("string")->GetText(), "{%d,%d}", &width, &height);
                if (name == "format") EXPECT_EQ(k->NextSiblingElement("integer")->IntText(), 2);
            }
        }
    }
    return out;
}

// Red tells the frames apart, green and blue the column and row, so a cut from the wrong place
// shows in the colours.
ArtFrame frameOf(const std::string& name, int w, int h, uint8_t tint) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.at(x, y) = {tint, uint8_t(x * 16), uint8_t(y * 16), 255};
    return {name, "s", false, img};
}

}  // namespace

TEST(Sheet, PlistRectanglesCutTheScaledFramesOutOfTheScaledSheet) {
    std::vector<ArtFrame> frames = {frameOf("a.png", 16, 16, 10), frameOf("tall.png", 16, 32, 20),
                                    frameOf("wide.png", 32, 24, 30), frameOf("small.png", 8, 8, 40)};
    for (int i = 0; i < 30; ++i) frames.push_back(frameOf("n" + std::to_string(i) + ".png", 16, 16, uint8_t(50 + i)));
    // The pointers are taken after the last push_back, since a growing vector may move its frames.
    std::vector<const ArtFrame*> ptrs;
    for (auto& f : frames) ptrs.push_back(&f);
    PackedSheet sheet = packSheet(ptrs);
    for (int k : {2, 4, 8}) {
        Image big = scaled(sheet.image, k);
        std::string texture;
        int w = 0, h = 0;
        auto rects = readPlist(sheetPlist(sheet, k, "s.png"), texture, w, h);
        EXPECT_EQ(texture, "s.png");
        EXPECT_EQ(w, big.width);
        EXPECT_EQ(h, big.height);
        ASSERT_EQ(rects.size(), frames.size());
        for (const auto& f : frames) {
            SCOPED_TRACE(f.name + " at scale " + std::to_string(k));
            Rect r = rects.at(f.name);
            Image want = scaled(f.image, k);
            ASSERT_EQ(r.w, want.width);
            ASSERT_EQ(r.h, want.height);
            // These bounds must hold before the loop below reads the sheet's pixels.
            ASSERT_LE(r.x + r.w, big.width);
            ASSERT_LE(r.y + r.h, big.height);
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x) ASSERT_TRUE(big.at(r.x + x, r.y + y) == want.at(x, y));
            // Edges may touch: frames 16 wide at x 0 and 16 do not overlap, as 16 < 0 + 16 is
            // false.
            for (const auto& [other, o] : rects)
                if (other != f.name)
                    EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h) << other;
        }
    }
}
