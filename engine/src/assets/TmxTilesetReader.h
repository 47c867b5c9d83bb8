#pragma once

#include <string>

#include "assets/TmxMap.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// How many tiles of `tile` pixels fit in `pixels`, with a margin around the image and spacing
// between tiles.
int tmxTilesThatFit(int pixels, int tile, int margin, int spacing);

// Reads a map's <tileset>: embedded, or from the .tsx file its source names (relative to the
// map's directory, with its trailing slash). The image path comes out resolved against the file
// that names it. False, with `error` saying what is wrong, for anything malformed.
bool readTmxTileset(const tinyxml2::XMLElement& element, const std::string& mapDirectory, TmxTileset& tileset,
                    std::string& error);

}  // namespace engine
