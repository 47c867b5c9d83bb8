/*
 * Prepares one texture per tileset and translates gids into rectangles on it. load takes each
 * image from the cache, enlarges it and then makes its key colour transparent where asked, and
 * records how many tiles the result really holds. find depends on those entries being in ascending
 * firstGid order. The entries point into the TmxMap given to load, so that map must outlive every
 * call to find.
 */
#include "scene/TileSource.h"

#include <algorithm>
#include <map>

#include "assets/TmxTilesetReader.h"
#include "engine/assets/TextureCache.h"

namespace engine {

namespace {

// Pixels are 0xAABBGGRR; the key is TMX's 0xRRGGBB.
Texture* withTransparentColor(const Texture& source, uint32_t rgb) {
    // Swaps red and blue to match the pixel layout: 0xFF8000 becomes 0x0080FF.
    uint32_t key = (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
    // Works on a copy, so the source texture stays as it is for its other users.
    std::vector<uint32_t> pixels = source.getPixels();
    for (uint32_t& pixel : pixels) {
        if ((pixel & 0x00FFFFFF) == key) pixel = 0;
    }
    return Texture::createFromPixels(source.getPixelsWide(), source.getPixelsHigh(), std::move(pixels));
}

Texture* enlargedCopy(const Texture& source, int factor) {
    const int w = source.getPixelsWide(), h = source.getPixelsHigh();
    // Null makes load report the image as one that cannot be loaded.
    if (w * factor > Texture::MAX_SIDE || h * factor > Texture::MAX_SIDE) return nullptr;
    std::vector<uint32_t> pixels(size_t(w) * factor * size_t(h) * factor);
    const std::vector<uint32_t>& from = source.getPixels();
    // Each source pixel becomes a block of factor by factor: at factor 4, columns 8 to 11 all read
    // source column 2.
    for (int y = 0; y < h * factor; ++y)
        for (int x = 0; x < w * factor; ++x)
            pixels[size_t(y) * w * factor + x] = from[size_t(y / factor) * w + x / factor];
    return Texture::createFromPixels(w * factor, h * factor, std::move(pixels));
}

}  // namespace

bool TileSource::load(const TmxMap& map, std::string& error, int enlarge) {
    _entries.clear();
    // Tilesets sharing an image and a colour key share one keyed copy; so do enlarged copies.
    std::map<std::pair<const Texture*, uint32_t>, RefPtr<Texture>> keyed;
    std::map<const Texture*, RefPtr<Texture>> enlarged;
    for (const TmxTileset& tileset : map.tilesets) {
        Texture* texture = TextureCache::getInstance().addImage(tileset.image.path);
        if (texture && enlarge > 1) {
            auto& copy = enlarged[texture];
            if (!copy) copy = enlargedCopy(*texture, enlarge);
            texture = copy.get();
        }
        if (texture && tileset.image.transparentColor) {
            // The texture here may already be the enlarged copy. Tilesets sharing an image share
            // that copy too, so the pointer still works as a key.
            auto& copy = keyed[{texture, *tileset.image.transparentColor}];
            if (!copy) copy = withTransparentColor(*texture, *tileset.image.transparentColor);
            texture = copy.get();
        }
        if (!texture) {
            error = "tileset '" + tileset.name + "': image '" + tileset.image.path + "' cannot be loaded";
            return false;
        }
        // The image decides what really exists, whatever the file claims.
        Entry entry{&tileset, texture};
        int rows =
            tmxTilesThatFit(texture->getPixelsHigh(), tileset.tileHeight, tileset.margin, tileset.spacing);
        int fit =
            tmxTilesThatFit(texture->getPixelsWide(), tileset.tileWidth, tileset.margin, tileset.spacing);
        entry.columns = tileset.columns > 0 ? std::min(tileset.columns, fit) : fit;
        entry.tileCount = uint32_t(entry.columns) * uint32_t(rows);
        // A declared count can only lower the limit: 8 columns by 4 rows hold 32 tiles, but a
        // count of 30 rules out local ids 30 and 31.
        if (tileset.tileCount > 0) entry.tileCount = std::min(entry.tileCount, uint32_t(tileset.tileCount));
        _entries.push_back(std::move(entry));
    }
    return true;
}

bool TileSource::find(uint32_t gid, Texture*& texture, Rect& rect) const {
    gid &= TMX_GID_MASK;
    // Finds the first tileset that starts after the gid; the one before it owns the gid. With
    // first gids 1 and 101, gid 100 is local 99 of the first and 101 is local 0 of the second.
    auto after = std::upper_bound(_entries.begin(), _entries.end(), gid, [](uint32_t id, const Entry& entry) {
        return id < entry.tileset->firstGid;
    });
    if (gid == 0 || after == _entries.begin()) return false;
    const Entry& entry = *(after - 1);
    uint32_t local = gid - entry.tileset->firstGid;
    // Also stops an entry with no columns, whose count is 0, before the divisions below.
    if (local >= entry.tileCount) return false;
    const TmxTileset& tileset = *entry.tileset;
    int column = int(local % uint32_t(entry.columns));
    int row = int(local / uint32_t(entry.columns));
    // With margin 1, spacing 2, 16 pixel tiles and 8 columns, local 10 is column 2, row 1, at (37,
    // 19).
    rect = Rect(float(tileset.margin + column * (tileset.tileWidth + tileset.spacing)),
                float(tileset.margin + row * (tileset.tileHeight + tileset.spacing)),
                float(tileset.tileWidth), float(tileset.tileHeight));
    texture = entry.texture.get();
    return true;
}

}  // namespace engine
