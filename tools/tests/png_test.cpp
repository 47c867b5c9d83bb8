// Our PNG encoder against a small independent decoder: inflate, then undo the row filters.
#include <gtest/gtest.h>
#include <zlib.h>

#include "Png.h"

using namespace contentgen;

namespace {

// Sends images through encodePng and back through a decoder that shares none of its code, so a
// mistake in the encoder cannot cancel itself out. The decoder walks the chunks, checks their
// CRCs, inflates the joined IDAT data and rebuilds each row from the one above; it expects 8-bit
// RGBA without interlacing. Integers in PNG are big-endian, and each byte passes through uint8_t
// because a negative char would spread its sign over the higher bits.
uint32_t be32(const std::string& s, size_t i) {
    return uint32_t(uint8_t(s[i])) << 24 | uint32_t(uint8_t(s[i + 1])) << 16 | uint32_t(uint8_t(s[i + 2])) << 8 |
           uint32_t(uint8_t(s[i + 3]));
}

Image decode(const std::string& png) {
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    int w = 0, h = 0;
    std::string idat;
    for (size_t i = 8; i + 8 <= png.size();) {
        uint32_t len = be32(png, i);
        std::string type = png.substr(i + 4, 4);
        std::string data = png.substr(i + 8, len);
        uint32_t crc = be32(png, i + 8 + len);
        // The CRC covers the type and the data but not the length, hence the start at i + 4 and
        // the size len + 4.
        EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(png.data() + i + 4), len + 4)) << type;
        if (type == "IHDR") w = int(be32(data, 0)), h = int(be32(data, 4));
        if (type == "IDAT") idat += data;
        i += 12 + len;
    }
    size_t stride = size_t(w) * 4;
    // Every row is preceded by its filter byte: 37 pixels make 148 + 1 bytes, and 23 rows 3427.
    std::string raw((stride + 1) * h, '\0');
    uLongf size = uLongf(raw.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(idat.data()),
                         uLong(idat.size())),
              Z_OK);
    Image img(w, h);
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    for (int y = 0; y < h; ++y) {
        int filter = raw[y * (stride + 1)];
        for (size_t i = 0; i < stride; ++i) {
            uint8_t v = uint8_t(raw[y * (stride + 1) + 1 + i]);
            // Filters work on the same channel of the neighbouring pixel, four bytes back, after
            // its own filter is undone; sums wrap at 256.
            uint8_t left = i >= 4 ? cur[i - 4] : 0;
            if (filter == 1) v = uint8_t(v + left);
            if (filter == 2) v = uint8_t(v + prev[i]);
            EXPECT_LE(filter, 2);
            cur[i] = v;
        }
        for (int x = 0; x < w; ++x) img.at(x, y) = {cur[x * 4], cur[x * 4 + 1], cur[x * 4 + 2], cur[x * 4 + 3]};
        prev = cur;
    }
    return img;
}

}  // namespace

TEST(Png, DecodesToTheSamePixelsWhicheverFilterEachRowTook) {
    // Rows of noise, flat colour and repeated rows, so that every filter gets chosen somewhere.
    Image img(37, 23);
    uint32_t s = 12345;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            s = s * 1103515245u + 12345u;
            uint8_t n = uint8_t(s >> 16);
            // Row 0 is noise, so the copying branch always has a row above it.
            if (y % 3 == 0) img.at(x, y) = {n, uint8_t(n * 3), uint8_t(x), 255};
            else if (y % 3 == 1) img.at(x, y) = {uint8_t(x * 7), uint8_t(x * 7), 40, uint8_t(x < 10 ? 0 : 255)};
            else img.at(x, y) = img.at(x, y - 1);
        }
    Image back = decode(encodePng(img));
    ASSERT_EQ(back.width, img.width);
    ASSERT_EQ(back.height, img.height);
    EXPECT_TRUE(back.pixels == img.pixels);
}

TEST(Png, SameImageGivesSameBytes) {
    Image a = scaled(Image(5, 3, {1, 2, 3, 255}), 8);
    EXPECT_EQ(encodePng(a), encodePng(a));
}
