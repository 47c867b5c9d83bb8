// The text-grid art reader: what its commands build, and errors that point at the line.
#include <gtest/gtest.h>

#include "Art.h"
#include "TempDir.h"

using namespace contentgen;

// One source file is read in order, and each command builds on frames made before it. The mirror
// turns arrow_r.png into arrow_l.png, but blue_r.png comes later and so gets no twin, as the
// packed list at the end confirms.
TEST(Art, MirrorRecolorAndComposeBuildTheExpectedPixels) {
    TempDir dir;
    ArtLibrary art;
    art.readFile(dir.file("a.txt",
                          "sheet s\npalette\n. clear\nr mandy\nb royal\nend\n"
                          "frame arrow_r.png\nrb.\nr..\nend\n"
                          "mirror _r.png _l.png\n"
                          "recolor arrow_r.png blue_r.png r:royal\n"
                          "frame dot\nb\nend\n"
                          "compose both.png 4 2\nplace arrow_l.png 1 0\nplace dot 0 1 x1\nend\n"
                          "compose upside.png 3 2\nplace arrow_r.png 0 0 flip\nend\n"));
    const Rgba r = paletteColour("mandy"), b = paletteColour("royal"), clear{};
    const Image& left = art.frame("arrow_l.png").image;
    // Mirroring turns the row "rb." into ".br" and "r.." into "..r".
    EXPECT_TRUE(left.at(2, 0) == r && left.at(1, 0) == b && left.at(0, 0) == clear && left.at(2, 1) == r);
    EXPECT_TRUE(art.frame("blue_r.png").image.at(0, 0) == b);
    const Image& both = art.frame("both.png").image;
    // arrow_l.png is placed one pixel in, so its r at x = 2 lands at x = 3. The dot fills (0, 1),
    // and (1, 1) shows the arrow's clear corner.
    EXPECT_TRUE(both.at(3, 0) == r && both.at(0, 1) == b && both.at(1, 1) == clear);
    const Image& upside = art.frame("upside.png").image;
    // The flip swaps the two rows top to bottom and leaves left and right alone, so "r.." is now
    // above "rb.".
    EXPECT_TRUE(upside.at(0, 1) == r && upside.at(1, 1) == b && upside.at(0, 0) == r && upside.at(1, 0) == clear);
    // Helpers (no .png) are not packed; mirrored twins are.
    std::vector<std::string> packed;
    for (auto* f : art.group("s")) packed.push_back(f->name);
    // The comparison covers order as well as names: frames are listed as they were made, and "dot"
    // is absent.
    EXPECT_EQ(packed, (std::vector<std::string>{"arrow_r.png", "arrow_l.png", "blue_r.png", "both.png", "upside.png"}));
}

// Lines are counted from 1 over the whole text. A frame that is never closed is reported at the
// line that opens it, 5 in the last case, not at the end of the file.
TEST(Art, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"sheet s\npalette\n. clear\nend\nframe x.png\n..\n...\nend\n", "a.txt:7: row has 3 pixels"},
        {"sheet s\npalette\n. clear\nend\nframe x.png\n.q\nend\n", "a.txt:6: character 'q' is not in the palette"},
        {"sheet s\npalette\n. mauve\nend\n", "a.txt:3: unknown colour 'mauve'"},
        {"sheet s\nrecolor nothing.png x.png\n", "a.txt:2: unknown frame 'nothing.png'"},
        {"sheet s\npalette\n. clear\nend\nframe x.png\n..\n", "a.txt:5: frame without 'end'"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        ArtLibrary art;
        try {
            art.readFile(dir.file("a.txt", c.text));
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::runtime_error& e) {
            // The message is searched for, not compared whole, because the temporary folder's path
            // comes before "a.txt".
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
