/*
 * Works on images pixel by pixel: enlarging, mirroring, outlining, and drawing one onto another.
 */
#include "Image.h"

namespace contentgen {

Image scaled(const Image& src, int factor) {
    Image out(src.width * factor, src.height * factor);
    // Integer division repeats pixels: with factor 2, columns 6 and 7 both read source column 3.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.at(x, y) = src.at(x / factor, y / factor);
    return out;
}

Image mirroredX(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.at(src.width - 1 - x, y) = src.at(x, y);
    return out;
}

Image mirroredY(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) out.at(x, src.height - 1 - y) = src.at(x, y);
    return out;
}

void blit(Image& dst, const Image& src, int x0, int y0) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const Rgba& c = src.at(x, y);
            // set drops pixels outside dst, so a source hanging over the edge is clipped.
            if (c.a != 0) dst.set(x0 + x, y0 + y, c);
        }
}

Image outlined(const Image& src, Rgba c) {
    // Neighbours are looked up in src, not in out, or fresh outline pixels would count as shape
    // and the outline would spread.
    Image out = src;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            if (src.at(x, y).a != 0) continue;
            bool edge = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (src.contains(nx, ny) && src.at(nx, ny).a != 0) edge = true;
            }
            if (edge) out.at(x, y) = c;
        }
    return out;
}

}  // namespace contentgen
