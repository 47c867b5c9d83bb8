#include "assets/TmxObjectProperties.h"

#include "assets/StrictNumber.h"

namespace engine {

namespace {

std::string text(float value) {
    char buffer[32];
    // Adding zero turns -0 (from flipping y) into 0.
    return std::string(formatFloat(value + 0.0f, buffer));
}

// Tiled's y grows downwards from the top. A tile object hangs from its bottom-left corner, a
// point and a polygon's origin have no extent, so only rectangles, ellipses and texts subtract
// their height.
float bottomLeftY(const TmxObject& object, float top, float mapHeight) {
    bool anchored = object.gid || object.shape == TmxShape::Point || object.shape == TmxShape::Polygon ||
                    object.shape == TmxShape::Polyline;
    return mapHeight - top - (anchored ? 0 : object.height);
}

std::string pointsText(const std::vector<Vec2>& points, float contentScale) {
    std::string result;
    for (const Vec2& point : points) {
        if (!result.empty()) result += ' ';
        result += text(point.x / contentScale) + ',' + text(-point.y / contentScale);
    }
    return result;
}

// A tile object without a type of its own has its tile's, as the editor shows it.
std::string tileType(const TmxMap& map, uint32_t gid) {
    gid &= TMX_GID_MASK;
    const TmxTileset* owner = nullptr;
    for (const TmxTileset& tileset : map.tilesets)
        if (tileset.firstGid <= gid) owner = &tileset;
    if (owner == nullptr) return {};
    auto found = owner->tileTypes.find(gid - owner->firstGid);
    return found == owner->tileTypes.end() ? std::string() : found->second;
}

}  // namespace

ValueMap tmxObjectProperties(const TmxObject& object, const TmxObjectGroup& group, const TmxMap& map,
                             float contentScale) {
    ValueMap values = object.properties;
    float mapHeight = float(map.height) * float(map.tileHeight);
    float left = object.x + group.offset.x;
    float top = object.y + group.offset.y;
    values["x"] = text(left / contentScale);
    values["y"] = text(bottomLeftY(object, top, mapHeight) / contentScale);
    values["width"] = text(object.width / contentScale);
    values["height"] = text(object.height / contentScale);
    values["rotation"] = text(object.rotation);
    values["name"] = object.name;
    values["type"] = object.type.empty() && object.gid ? tileType(map, *object.gid) : object.type;
    values["id"] = object.id;
    if (object.gid) values["gid"] = std::to_string(*object.gid & TMX_GID_MASK);
    if (!object.points.empty()) values["points"] = pointsText(object.points, contentScale);
    return values;
}

}  // namespace engine
