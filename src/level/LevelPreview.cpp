/*
 * Paints a level into a pixel buffer on the CPU, reading texels straight from the textures.
 * pictureOfLevel sizes the buffer from the map's cells and the first tile found, lays the sky
 * down, then paints tiles and objects over it through one Painter. The order matters, because each
 * step blends over what the earlier ones left. Node positions are taken relative to the game layer
 * and scaled so that the map's bounding box fills the picture's width.
 */
#include "level/LevelPreview.h"

#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "level/GameScene.h"

namespace {

// Where a node's content box lands in the picture, in pixels with y down.
struct Placed {
    float left, top, width, height;
};

class Painter {
public:
    // The scale is worked out here once, so the picture must have its final width before a Painter
    // is made. With a picture 640 pixels wide and a map 1280 units wide it is 0.5.
    Painter(LevelPicture& picture, const engine::Node& space, const engine::Rect& map)
        : _picture(picture),
          _space(space),
          _map(map),
          _scale(static_cast<float>(picture.width) / map.size.width) {}

    Placed place(const engine::Node& node) const {
        const engine::Size size = node.getContentSize();
        // Going through world space takes in the transforms of all the node's parents, whether it
        // is a tile inside a map layer or an object directly in the game layer.
        const engine::Vec2 a = _space.convertToNodeSpace(node.convertToWorldSpace(engine::Vec2(0, 0)));
        const engine::Vec2 b =
            _space.convertToNodeSpace(node.convertToWorldSpace(engine::Vec2(size.width, size.height)));
        // The smaller x and the larger y are picked because a negative scale on a parent can swap
        // the two corners.
        const float left = (std::min(a.x, b.x) - _map.origin.x) * _scale;
        // Scene y grows upwards and picture rows grow downwards, so the distance is measured from
        // the map's top edge: with the map's top at 320, a node reaching up to 300 starts 20 units
        // down, times the scale.
        const float top = (_map.origin.y + _map.size.height - std::max(a.y, b.y)) * _scale;
        return {left, top, std::abs(b.x - a.x) * _scale, std::abs(b.y - a.y) * _scale};
    }

    // The texture's rectangle stretched over `to`, nearest texel, over what is there.
    void paint(const engine::Texture& texture, const engine::Rect& from, const Placed& to, bool flipX,
               bool flipY) {
        const int x0 = static_cast<int>(std::lround(to.left)), y0 = static_cast<int>(std::lround(to.top));
        const int w = static_cast<int>(std::lround(to.width)), h = static_cast<int>(std::lround(to.height));
        if (w <= 0 || h <= 0) return;
        const std::vector<uint32_t>& texels = texture.getPixels();
        // The loop is clipped to the picture, but the texel row still counts from y0, so a sprite
        // cut off by the edge shows its remaining part unshifted. Stretching 16 texels over 32
        // pixels, row 5 reads texel 5 * 16 / 32 = 2.
        for (int y = std::max(0, y0); y < std::min(_picture.height, y0 + h); ++y) {
            int v = (y - y0) * static_cast<int>(from.size.height) / h;
            if (flipY) v = static_cast<int>(from.size.height) - 1 - v;
            for (int x = std::max(0, x0); x < std::min(_picture.width, x0 + w); ++x) {
                int u = (x - x0) * static_cast<int>(from.size.width) / w;
                if (flipX) u = static_cast<int>(from.size.width) - 1 - u;
                const int tx = static_cast<int>(from.origin.x) + u, ty = static_cast<int>(from.origin.y) + v;
                // A frame rectangle reaching outside its texture leaves those pixels untouched
                // instead of reading past the texel array.
                if (tx < 0 || ty < 0 || tx >= texture.getPixelsWide() || ty >= texture.getPixelsHigh())
                    continue;
                blend(_picture.pixels[static_cast<size_t>(y) * _picture.width + x],
                      texels[static_cast<size_t>(ty) * texture.getPixelsWide() + tx]);
            }
        }
    }

    void paint(const engine::Sprite& sprite) {
        if (sprite.getTexture() == nullptr) return;
        paint(*sprite.getTexture(), sprite.getTextureRect(), place(sprite), sprite.isFlippedX(),
              sprite.isFlippedY());
    }

private:
    // Straight alpha over an opaque or transparent picture.
    static void blend(uint32_t& under, uint32_t over) {
        const uint32_t a = over >> 24;
        // An opaque texel, or one falling on an empty pixel, is copied as it is; a fully
        // transparent one changes nothing.
        if (a == 255 || (under >> 24) == 0) {
            if (a != 0) under = over;
            return;
        }
        if (a == 0) return;
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
            // Each colour channel is mixed by itself with integer division: 200 at alpha 128 over
            // 100 gives (200 * 128 + 100 * 127) / 255 = 150. The result is marked opaque.
            out |= ((o * a + u * (255 - a)) / 255) << shift;
        }
        under = out;
    }

    LevelPicture& _picture;
    const engine::Node& _space;
    engine::Rect _map;
    float _scale;
};

// Uses only the first background layer. When it has no usable frame the picture stays transparent,
// and the tiles are painted on that.
void paintSky(LevelPicture& picture, int world) {
    const std::vector<std::string> layers = GameConfig::getInstance().getBackgroundSprites(world);
    if (layers.empty()) return;
    const engine::SpriteFrame* sky = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(layers[0]);
    if (sky == nullptr || sky->getTexture() == nullptr) return;
    const engine::Texture& texture = *sky->getTexture();
    const engine::Rect rect = sky->getRect();
    const int w = static_cast<int>(rect.size.width), h = static_cast<int>(rect.size.height);
    if (w <= 0 || h <= 0) return;
    // Stretched over the height, repeated along the width, as the level's sky stands behind it.
    for (int y = 0; y < picture.height; ++y) {
        // Scales the row to the frame's height: with 100 texels over 400 rows, row 399 reads texel
        // 99.
        const int ty = static_cast<int>(rect.origin.y) + std::min(h - 1, y * h / picture.height);
        for (int x = 0; x < picture.width; ++x) {
            const int tx = static_cast<int>(rect.origin.x) + x % w;
            if (tx < texture.getPixelsWide() && ty < texture.getPixelsHigh())
                picture.pixels[static_cast<size_t>(y) * picture.width + x] =
                    texture.getPixels()[static_cast<size_t>(ty) * texture.getPixelsWide() + tx] | 0xFF000000u;
        }
    }
}

}  // namespace

LevelPicture pictureOfLevel(const GameScene& level) {
    LevelPicture picture;
    // Without a map, a game layer or a tile sprite, the returned picture has zero size and no
    // pixels, which a caller has to expect.
    const engine::TileMap* map = level.getTileMap();
    const engine::Node* space = level.getGameLayer();
    if (map == nullptr || space == nullptr) return picture;
    // The map's own pixels: its cells times the pixel width of its tiles.
    int tilePixels = 0;
    // The first sprite found in any layer gives the tile width for the whole map, and it is used
    // for the height too, so tiles count as square. A map of 40 by 20 cells with 16-pixel tiles
    // makes a picture of 640 by 320.
    for (const engine::Node* layer : map->getChildren())
        for (const engine::Node* tile : layer->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(tile); sprite && tilePixels == 0)
                tilePixels = static_cast<int>(sprite->getTextureRect().size.width);
    if (tilePixels == 0) return picture;
    picture.width = static_cast<int>(map->getMapSize().width) * tilePixels;
    picture.height = static_cast<int>(map->getMapSize().height) * tilePixels;
    picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, 0);
    paintSky(picture, level.getWorldID());

    Painter painter(picture, *space, map->getBoundingBox());
    for (const engine::Node* layer : map->getChildren()) {
        if (!layer->isVisible()) continue;
        for (const engine::Node* tile : layer->getChildren())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(tile)) painter.paint(*sprite);
    }
    // The objects above the map, in the order they are drawn.
    std::vector<const engine::Node*> objects(space->getChildren().begin(), space->getChildren().end());
    // A stable sort keeps objects of equal z order in child order, so overlapping ones stack as
    // they were added.
    std::stable_sort(objects.begin(), objects.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() < b->getLocalZOrder();
    });
    for (const engine::Node* node : objects) {
        // The map is itself a child of the game layer and its tiles are already painted.
        if (node == map || !node->isVisible()) continue;
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            sprite && node->getChildrenCount() == 0)
            painter.paint(*sprite);
    }
    return picture;
}
