#pragma once

#include "assets/TmxMap.h"

namespace engine {

// The map as drawn at `factor` times its pixel size: tile sizes, tileset grids and image sizes,
// layer and group offsets, object boxes and points. The images themselves are enlarged by
// whoever loads them.
void enlargeTmxMap(TmxMap& map, int factor);

}  // namespace engine
