/*
 * Checks that textures decode PNG files to the right pixels, hand them out whole or in bands, and
 * turn bad images away with one log line. Helpers write small real PNGs through SDL_image, or
 * build a bare header by hand for sizes that would be costly or impossible to save. Released
 * pixels are read again from the file, so several tests change that file between reads. Tests that
 * count log lines clear the log just before the call they measure.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "support/TestSupport.h"

namespace {

using namespace engine;
using testing_support::TempDir;
using testing_support::writeFile;

// Two pixels: opaque red, then half-transparent blue.
void writeTwoPixelPng(const std::string& path) {
    // Callers may name a file in a folder that does not exist yet, such as img/two.png, and saving
    // does not create folders.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // RGBA32 means the bytes R, G, B, A in memory on either byte order, so the array below can be
    // copied straight in.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    const uint8_t bytes[8] = {255, 0, 0, 255, 0, 0, 255, 128};
    std::memcpy(surface->pixels, bytes, sizeof bytes);
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// A PNG signature and an IHDR chunk claiming the given size, then no image data.
std::string pngHeaderClaiming(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // PNG stores its numbers with the highest byte first, so 13 becomes 00 00 00 0d.
    const auto be32 = [&bytes](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    };
    // Length of the IHDR data: four bytes each for width and height, then the five below.
    be32(13);
    bytes += "IHDR";
    be32(width);
    be32(height);
    // Eight bits per channel, RGBA colour, and default compression, filter and interlace. The
    // length is explicit because the text contains zero bytes.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // CRC, never reached
    return bytes;
}

TEST(Texture, LoadsPngAsStraightRgba) {
    TempDir dir;
    writeTwoPixelPng(dir.file("two.png"));
    RefPtr<Texture> texture = Texture::createFromFile(dir.file("two.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getPixelsHigh(), 1);
    ASSERT_EQ(texture->getPixels().size(), 2u);
    // Red is the lowest byte and alpha the highest, on a little-endian machine.
    EXPECT_EQ(texture->getPixels()[0], 0xff0000ffu);
    // Blue stays at ff beside an alpha of 80; premultiplied colour would have lowered it to 80 as
    // well.
    EXPECT_EQ(texture->getPixels()[1], 0x80ff0000u);
    EXPECT_EQ(texture->getPath(), dir.file("two.png"));
}

TEST(Texture, ReleasedPixelsOfAFileComeBackWhenAskedFor) {
    TempDir dir;
    writeTwoPixelPng(dir.file("two.png"));
    RefPtr<Texture> texture = Texture::createFromFile(dir.file("two.png"));
    ASSERT_TRUE(texture);
    // Takes a copy, since the texture's own pixels are about to be released.
    const std::vector<uint32_t> decoded = texture->getPixels();
    texture->releasePixels();
    EXPECT_EQ(texture->getPixels(), decoded);
    // A file that no longer decodes gives transparent pixels of the same size, and says so.
    texture->releasePixels();
    writeFile(dir.file("two.png"), "not a png");
    clearLoggedLines();
    EXPECT_EQ(texture->getPixels(), std::vector<uint32_t>(2, 0));
    EXPECT_EQ(loggedLines().size(), 1u);
    // Pixels made in memory have nowhere to come back from: they stay.
    RefPtr<Texture> made = Texture::createFromPixels(1, 1, {0xff123456u});
    made->releasePixels();
    EXPECT_EQ(made->getPixels(), std::vector<uint32_t>{0xff123456u});
}

// A width x height picture whose every pixel differs from its neighbours.
void writePatternPng(const std::string& path, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4.
        auto* row = reinterpret_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const uint8_t pixel[4] = {uint8_t(x), uint8_t(y), uint8_t(x ^ y), uint8_t(255 - (x + y) % 7)};
            std::memcpy(row + x * 4, pixel, 4);
        }
    }
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

// Every band the texture hands out, put together; the band heights in `heights`.
std::vector<uint32_t> allBands(const Texture& texture, int rows, std::vector<int>& heights) {
    std::vector<uint32_t> pixels;
    texture.readInBands(rows, [&](int top, int n, const uint32_t* band) {
        // The rows before this band must equal the pixels collected so far, which proves that
        // bands arrive from the top down with no gap or overlap.
        EXPECT_EQ(static_cast<size_t>(top) * texture.getPixelsWide(), pixels.size());
        pixels.insert(pixels.end(), band, band + static_cast<size_t>(n) * texture.getPixelsWide());
        heights.push_back(n);
    });
    return pixels;
}

TEST(Texture, BandsGiveThePixelsOfSmallLargeAndInMemoryImages) {
    TempDir dir;
    writePatternPng(dir.file("small.png"), 40, 30);
    writePatternPng(dir.file("large.png"), 1100, 1000);  // over DECODED_WHEN_NEEDED: read when needed
    struct Case {
        RefPtr<Texture> texture;
        std::vector<int> heights;
    } cases[] = {{Texture::createFromFile(dir.file("small.png")), {13, 13, 4}},
                 {Texture::createFromFile(dir.file("large.png")), {}},
                 {Texture::createFromPixels(2, 3, {1, 2, 3, 4, 5, 6}), {2, 1}}};
    // 1000 rows in bands of 64 make 15 full bands and a last one of 40.
    cases[1].heights.assign(1000 / 64, 64);
    cases[1].heights.push_back(1000 % 64);
    for (Case& c : cases) {
        ASSERT_TRUE(c.texture);
        std::vector<int> heights;
        // The first expected height is also the band size asked for: 30 rows in bands of 13 give
        // 13, 13 and 4.
        const int rows = c.heights.front();
        const std::vector<uint32_t> bands = allBands(*c.texture, rows, heights);
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(bands, c.texture->getPixels()) << c.texture->getPath();
    }
    // Released, the large one comes back from its file the same; a file that no longer gives
    // the image gives transparent bands and one line.
    const std::vector<uint32_t> large = cases[1].texture->getPixels();
    cases[1].texture->releasePixels();
    std::vector<int> heights;
    EXPECT_EQ(allBands(*cases[1].texture, 64, heights), large);
    // Still a valid PNG, but one row shorter than the texture was created with, so its pixels must
    // not be used.
    writePatternPng(dir.file("large.png"), 1100, 999);
    clearLoggedLines();
    heights.clear();
    // The bands still cover all 1000 rows, so a caller filling a buffer of the original size gets
    // every part of it.
    EXPECT_EQ(allBands(*cases[1].texture, 64, heights), std::vector<uint32_t>(1100 * 1000, 0));
    EXPECT_EQ(loggedLines().size(), 1u);
}

// One refused file: its name, its whole contents and the reason expected in the log.
struct BadImage {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the log line
};

class RefusedImage : public ::testing::TestWithParam<BadImage> {};

TEST_P(RefusedImage, GivesNullAndOneLineNamingTheFile) {
    TempDir dir;
    const std::string path = dir.file(std::string(GetParam().name) + ".png");
    writeFile(path, GetParam().bytes);
    clearLoggedLines();
    EXPECT_EQ(Texture::createFromFile(path), nullptr);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find(path), std::string::npos) << loggedLines()[0];
    EXPECT_NE(loggedLines()[0].find(GetParam().reason), std::string::npos) << loggedLines()[0];
}

// Each name is used for both the file and the test, so it must be unique and hold only letters,
// digits and underscores. The zero-sized header counts as no PNG at all, while a believable header
// without image data counts as a broken one.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImage,
    ::testing::Values(BadImage{"empty", "", "not a PNG"},
                      // BMP bytes would be decoded as BMP by a sniffing loader.
                      BadImage{"bitmap",
                               std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0", 14) + std::string(40, '\0'),
                               "not a PNG"},
                      BadImage{"too_wide", pngHeaderClaiming(Texture::MAX_SIDE + 1, 4), "larger than"},
                      BadImage{"too_high", pngHeaderClaiming(4, 16384), "larger than"},
                      BadImage{"zero_sized", pngHeaderClaiming(0, 4), "not a PNG"},
                      BadImage{"header_only", pngHeaderClaiming(4, 4), "broken PNG"},
                      // Checked row by row rather than decoded whole.
                      BadImage{"large_header_only", pngHeaderClaiming(2048, 1024), "broken PNG"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, MissingFileIsReported) {
    clearLoggedLines();
    EXPECT_EQ(Texture::createFromFile("/nonexistent/leapling/x.png"), nullptr);
    ASSERT_EQ(loggedLines().size(), 1u);
    EXPECT_NE(loggedLines()[0].find("/nonexistent/leapling/x.png"), std::string::npos);
}

TEST(Texture, InMemoryPixelsMustMatchTheSize) {
    EXPECT_NE(Texture::createFromPixels(2, 2, std::vector<uint32_t>(4, 0)), nullptr);
    EXPECT_EQ(Texture::createFromPixels(2, 2, std::vector<uint32_t>(3, 0)), nullptr);
    // No pixels do match 0 x 0, but an empty texture is refused all the same.
    EXPECT_EQ(Texture::createFromPixels(0, 0, {}), nullptr);
    // -1 * -4 is 4, the number of pixels given, so comparing the product alone would let this
    // through.
    EXPECT_EQ(Texture::createFromPixels(-1, -4, std::vector<uint32_t>(4, 0)), nullptr);
}

TEST(TextureCache, LoadsEachResolvedFileOnce) {
    TempDir dir;
    writeTwoPixelPng(dir.file("img/two.png"));
    FileUtils::getInstance().setSearchPaths({dir.path().string() + "/"});
    TextureCache& cache = TextureCache::getInstance();
    Texture* first = cache.addImage("img/two.png");
    ASSERT_NE(first, nullptr);
    // The same pointer comes back, so the file was not made into a second texture.
    EXPECT_EQ(cache.addImage("img/two.png"), first);
    EXPECT_EQ(cache.getTextureForKey("img/two.png"), first);
    clearLoggedLines();
    EXPECT_EQ(cache.addImage("img/none.png"), nullptr);
    EXPECT_EQ(loggedLines().size(), 1u);
    cache.removeAllTextures();
    EXPECT_EQ(cache.getTextureForKey("img/two.png"), nullptr);
    // The search path points into this test's own directory and would otherwise carry over to
    // later tests.
    FileUtils::getInstance().reset();
}

}  // namespace
