#pragma once
// An RGBA image with the few operations the art pipeline needs. Pixel art only: no
// filtering anywhere, so scaling and mirroring keep every colour inside the palette.
#include <cstdint>
#include <vector>

#include "Palette.h"

namespace contentgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row-major, top row first

    Image() = default;
    Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    Rgba& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void set(int x, int y, Rgba c) {
        if (contains(x, y)) at(x, y) = c;
    }
};

// Nearest-neighbour enlargement by an integer factor.
Image scaled(const Image& src, int factor);
Image mirroredX(const Image& src);
Image mirroredY(const Image& src);  // upside down
// Copies src onto dst with its top-left at (x, y); transparent source pixels leave dst as is.
void blit(Image& dst, const Image& src, int x, int y);
// Adds a one-pixel outline of colour c around every opaque shape (outside the shape).
Image outlined(const Image& src, Rgba c);

}  // namespace contentgen
