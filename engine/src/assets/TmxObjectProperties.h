#pragma once

#include "assets/TmxMap.h"
#include "engine/base/ValueMap.h"

namespace engine {

// An object of a group as the game reads it: "x" and "y" in points with the origin at the map's
// bottom-left corner and y up (a rectangle's bottom-left corner, a tile or point object's
// anchor, a polygon's origin), "width" and "height" in points, "name", "type", "id", "gid"
// (without flip flags), "rotation", "points" for polygons and polylines ("x,y x,y", y up), then
// the custom properties (which never replace those keys). `contentScale` is pixels per point.
ValueMap tmxObjectProperties(const TmxObject& object, const TmxObjectGroup& group, const TmxMap& map,
                             float contentScale);

}  // namespace engine
