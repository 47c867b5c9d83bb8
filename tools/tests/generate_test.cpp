// A generator run replaces its output only when all of it succeeded.
#include <gtest/gtest.h>

#include <filesystem>

#include "Generate.h"
#include "TempDir.h"

using namespace contentgen;
namespace fs = std::filesystem;

namespace {

// A tileset with a single tile of 16 by 16 pixels, its top two rows filled. Being the only tile,
// it limits which numbers a map may use.
const char* kTiles =
    "tileset tiles_t\npalette\n. clear\ng christi\nend\n"
    "frame top.png\n"
    "gggggggggggggggg\n"
    "gggggggggggggggg\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\nend\n";

// A map of two cells in one row. With firstgid 1 and one tile in the set, 1 is that tile, 0 is an
// empty cell, and a higher number points at nothing.
std::string level(const char* cells) {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"orthogonal\" "
               "renderorder=\"right-down\" width=\"2\" height=\"1\" tilewidth=\"32\" tileheight=\"32\" "
               "infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
               " <tileset firstgid=\"1\" source=\"../../out/tiled/tiles_t.tsx\"/>\n"
               " <layer id=\"1\" name=\"tileLayer\" width=\"2\" height=\"1\">\n  <data encoding=\"csv\">\n") +
           cells + "\n</data>\n </layer>\n</map>\n";
}

std::vector<std::string> filesUnder(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no fixed order, so the list is sorted to let two snapshots be
    // compared with ==.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(Generate, AFailedRunLeavesThePreviousOutputAsItWas) {
    TempDir dir;
    dir.file("content/art/tiles.txt", kTiles);
    dir.file("content/levels/level_1_1.tmx", level("1,7"));
    dir.file("out/img/small/level_1_1.tmx", "the committed map");
    dir.file("out/audio/jump.mp3", "the committed sound");
    // Taken after the old output is in place, so it covers the sources and the output together.
    const auto before = filesUnder(dir.path());

    // A full run, with the output folder given with a trailing slash; the next test gives it
    // without one.
    auto problems = generate({dir.path() + "/content", dir.path() + "/out/", false});
    ASSERT_EQ(problems.size(), 1u);
    // In "1,7" the second cell is the bad one, which is column 1 of row 0 when counting from zero.
    EXPECT_NE(problems[0].find("level_1_1.tmx: layer 'tileLayer', column 1 row 0: gid 7"), std::string::npos)
        << problems[0];
    EXPECT_EQ(filesUnder(dir.path()), before);  // no half-made folder left beside it either
    // The list of files holds names only, so the content is compared as well to show the old map
    // was not overwritten.
    EXPECT_EQ(readFile(dir.path() + "/out/img/small/level_1_1.tmx"), "the committed map");
}

TEST(Generate, ASuccessfulRunReplacesTheFoldersItMakesWhole) {
    TempDir dir;
    dir.file("content/art/tiles.txt", kTiles);
    dir.file("content/levels/level_1_1.tmx", level("1,0"));
    dir.file("out/img/small/gone.tmx", "a map whose source was removed");
    dir.file("out/audio/jump.mp3", "kept: an images-only run makes no sounds");

    auto problems = generate({dir.path() + "/content", dir.path() + "/out", true});
    ASSERT_EQ(problems, std::vector<std::string>{});
    auto files = filesUnder(dir.path() + "/out");
    EXPECT_EQ(std::count(files.begin(), files.end(), "img/small/gone.tmx"), 0);
    // Each path must appear exactly once: the kept sound, the map in two of the image sizes, the
    // packed sheet and the tileset file for the map editor.
    for (const char* made : {"audio/jump.mp3", "img/small/level_1_1.tmx", "img/large/level_1_1.tmx",
                             "img/medium/tiles_t.png", "tiled/tiles_t.tsx"})
        EXPECT_EQ(std::count(files.begin(), files.end(), made), 1) << made;
    EXPECT_EQ(filesUnder(dir.path()).size(), files.size() + 2);  // the two sources; nothing left over
}
