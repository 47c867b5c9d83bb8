#include "level/PitShade.h"

#include <algorithm>

#include "config/Constants.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/TileMap.h"

namespace {

// The palette's darkest blue, from faint at the rim to nearly opaque at the bottom.
constexpr float shadeRed = 0x22 / 255.0f, shadeGreen = 0x20 / 255.0f, shadeBlue = 0x34 / 255.0f;
constexpr int bands = 4;
constexpr float rimAlpha = 0.55f;
constexpr float bottomAlpha = 0.9f;

bool filled(const engine::TileMapLayer* layer, int column, int row) {
    return layer != nullptr &&
           layer->getTileGIDAt(engine::Vec2(static_cast<float>(column), static_cast<float>(row))) != 0;
}

// The row of the top of the ground stack standing on the bottom row of a column.
int surfaceRow(const engine::TileMapLayer& ground, int column, int rows) {
    int row = rows - 1;
    while (row > 0 && filled(&ground, column, row - 1)) --row;
    return row;
}

}  // namespace

engine::DrawNode* createPitShade(const engine::TileMap& map) {
    const Constants& names = Constants::getInstance();
    const engine::TileMapLayer* ground = map.getLayer(names.tileLayerName);
    if (ground == nullptr) return nullptr;
    const engine::TileMapLayer* hazards = map.getLayer(names.hazardLayerName);
    const int columns = static_cast<int>(ground->getLayerSize().width);
    const int rows = static_cast<int>(ground->getLayerSize().height);
    const engine::Size tile = map.getTileSize();
    if (columns < 3 || rows < 1 || tile.width <= 0 || tile.height <= 0) return nullptr;
    const int bottom = rows - 1;
    auto open = [&](int column) {
        return !filled(ground, column, bottom) && !filled(hazards, column, bottom);
    };
    engine::DrawNode* shade = nullptr;
    // A pit lies between two columns of ground; an open column at a map edge is no pit.
    for (int first = 1; first < columns - 1; ++first) {
        if (!open(first) || open(first - 1)) continue;
        int last = first;
        while (last + 1 < columns && open(last + 1)) ++last;
        if (last + 1 >= columns) break;
        const int rim = std::max(surfaceRow(*ground, first - 1, rows), surfaceRow(*ground, last + 1, rows));
        const float left = static_cast<float>(first) * tile.width;
        const float right = static_cast<float>(last + 1) * tile.width;
        const float top = static_cast<float>(rows - rim) * tile.height;
        if (shade == nullptr) {
            shade = engine::DrawNode::create();
            shade->setName("pit shade");
        }
        for (int band = 0; band < bands; ++band) {
            const float alpha = rimAlpha + (bottomAlpha - rimAlpha) * static_cast<float>(band) / (bands - 1);
            const float high = top * static_cast<float>(bands - band) / bands;
            const float low = top * static_cast<float>(bands - band - 1) / bands;
            shade->drawSolidRect(engine::Vec2(left, low), engine::Vec2(right, high),
                                 engine::Color4F(shadeRed, shadeGreen, shadeBlue, alpha));
        }
        // The walls: one art pixel (a sixteenth of a tile) of the darkest shade.
        const float wall = tile.width / 16;
        const engine::Color4F edge(shadeRed, shadeGreen, shadeBlue, 1);
        shade->drawSolidRect(engine::Vec2(left, 0), engine::Vec2(left + wall, top), edge);
        shade->drawSolidRect(engine::Vec2(right - wall, 0), engine::Vec2(right, top), edge);
        first = last;
    }
    return shade;
}
