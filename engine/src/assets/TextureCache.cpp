/*
 * Keeps one texture per resolved file path, so different names for the same file share it. Entries
 * hold a counted reference, which keeps a texture alive until one of the remove methods drops it.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& filename) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    if (path.empty()) {
        log("texture", filename + ": not found");
        return nullptr;
    }
    if (auto found = _textures.find(path); found != _textures.end()) return found->second.get();
    Texture* texture = Texture::createFromFile(path);
    // A failed load is not remembered, so the next request tries the file again.
    if (texture) _textures.emplace(path, texture);
    return texture;
}

// Looks up only and never loads.
Texture* TextureCache::getTextureForKey(const std::string& filename) const {
    const std::string path = FileUtils::getInstance().fullPathForFilename(filename);
    const auto found = _textures.find(path.empty() ? filename : path);
    return found == _textures.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 means that the cache's own reference is the last one.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeTexture(const Texture* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

}  // namespace engine
