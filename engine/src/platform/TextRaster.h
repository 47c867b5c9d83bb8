#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TextLineAlign { LEFT, CENTER, RIGHT };

// What a text looks like drawn in a TrueType font: opaque glyph coverage in the text's colour,
// 0xAABBGGRR per pixel, rows top down. No pixels and no error: nothing to draw (no text, a font
// that cannot be opened, or a result over the size limit, which keeps its size).
struct TextRaster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::string error;  // why the text could not be drawn, when it could not
};

struct TextRasterRequest {
    std::string fontFile;  // as the game names it; found through FileUtils
    int pixelSize = 1;
    std::string text;                           // UTF-8
    TextLineAlign align = TextLineAlign::LEFT;  // of the wrapped lines among themselves
    uint32_t wrapWidth = 0;                     // in pixels; 0 wraps only at line breaks
    uint8_t r = 255, g = 255, b = 255;
    int maxSide = 0;  // a larger result keeps its size but gets no pixels; 0: no limit
};

// True when the font can be opened at that size (a missing or broken one is logged once per
// try, naming the file).
bool textFontAvailable(const std::string& fontFile, int pixelSize);

TextRaster rasteriseText(const TextRasterRequest& request);

// Where a character's picture lies against the pen in a line of text, in pixels: from `left`
// (at most 0) to `right` (at least the advance), the pen moving on by `advance`.
struct GlyphMetrics {
    int left = 0;
    int right = 0;
    int advance = 0;
};

// The metrics of each character (code below 128) of `characters`. False, with nothing filled
// in, when the font cannot be opened, lacks one of them, or moves any two of them against each
// other (kerning): a line of them is then not their pictures side by side.
bool measureGlyphs(const std::string& fontFile, int pixelSize, const std::string& characters,
                   std::vector<GlyphMetrics>& glyphs);

}  // namespace engine
