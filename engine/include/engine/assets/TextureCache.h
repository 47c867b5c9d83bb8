#pragma once

#include <map>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/assets/Texture.h"

namespace engine {

// Textures by resolved file path, loaded once.
class TextureCache {
public:
    static TextureCache& getInstance();
    // Resolves the name through FileUtils; null when missing or undecodable.
    Texture* addImage(const std::string& filename);
    Texture* getTextureForKey(const std::string& filename) const;
    void removeAllTextures();
    // Forgets the texture; it lives on while anything still holds it.
    void removeTexture(const Texture* texture);
    // Forgets the textures nothing but the cache holds.
    void removeUnusedTextures();

private:
    std::map<std::string, RefPtr<Texture>> _textures;
};

}  // namespace engine
