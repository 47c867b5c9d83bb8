#pragma once
// Packs frames into one sheet image and writes the plist that names them
// (TexturePacker's data format 2: frame, offset, rotated, sourceColorRect, sourceSize).
// Frames are neither trimmed nor rotated, so every rectangle is simply the frame.
#include <string>
#include <vector>

#include "Art.h"

namespace contentgen {

struct PackedFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // in source pixels
};

struct PackedSheet {
    Image image;  // at source scale
    std::vector<PackedFrame> frames;
};

// Shelf packing with one pixel of clear space around every frame, in a fixed order
// (tallest first, then by name), so the result only depends on the frames.
PackedSheet packSheet(const std::vector<const ArtFrame*>& frames);

// The plist for the sheet scaled by factor, naming textureFile as its image.
std::string sheetPlist(const PackedSheet& sheet, int factor, const std::string& textureFile);

// A tile set image: frames in definition order, `columns` to a row, no spacing.
Image tilesetImage(const std::vector<const ArtFrame*>& tiles, int columns, int tileSize);

}  // namespace contentgen
