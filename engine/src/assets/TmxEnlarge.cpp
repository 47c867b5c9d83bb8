/*
 * Multiplies the pixel measures of a parsed map in place, leaving counts of cells, columns and
 * tiles as they are, so calling it twice enlarges twice.
 */
#include "assets/TmxEnlarge.h"

namespace engine {

void enlargeTmxMap(TmxMap& map, int factor) {
    const float f = float(factor);
    map.tileWidth *= factor;
    map.tileHeight *= factor;
    for (TmxTileset& tileset : map.tilesets) {
        tileset.tileWidth *= factor;
        tileset.tileHeight *= factor;
        tileset.margin *= factor;
        tileset.spacing *= factor;
        // Image, tile, margin and spacing must grow together to keep the column count: 66 = 2*32 +
        // 2 becomes 132 = 2*64 + 4.
        tileset.image.width *= factor;
        tileset.image.height *= factor;
    }
    for (TmxTileLayer& layer : map.layers) layer.offset = layer.offset * f;
    for (TmxObjectGroup& group : map.objectGroups) {
        group.offset = group.offset * f;
        for (TmxObject& object : group.objects) {
            object.x *= f;
            object.y *= f;
            object.width *= f;
            object.height *= f;
            for (Vec2& point : object.points) point = point * f;
        }
    }
}

}  // namespace engine
