#include "render/TextureUploads.h"

#include <SDL.h>

#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"

namespace engine {

SDL_Texture* TextureUploads::get(Texture& texture) {
    auto* existing = static_cast<Upload*>(texture.getRendererHandle());
    if (existing && existing->owner == this) return existing->sdlTexture;
    auto* fresh = new Upload{upload(texture), &texture, this};
    _uploads.insert(fresh);
    // Replaces (and frees) a copy another renderer made.
    texture.setRendererHandle(fresh, &TextureUploads::destroy);
    return fresh->sdlTexture;
}

SDL_Texture* TextureUploads::upload(Texture& texture) {
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    SDL_Texture* copy =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) {
        const std::string name = texture.getPath().empty() ? "in-memory image" : texture.getPath();
        log("renderer", name + ": cannot be drawn (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_UpdateTexture(copy, nullptr, texture.getPixels().data(), w * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Pixel art: scaled without smoothing.
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    return copy;
}

void TextureUploads::destroy(void* handle) {
    auto* upload = static_cast<Upload*>(handle);
    upload->owner->_uploads.erase(upload);
    if (upload->sdlTexture) SDL_DestroyTexture(upload->sdlTexture);
    delete upload;
}

void TextureUploads::releaseAll() {
    const std::vector<Upload*> uploads(_uploads.begin(), _uploads.end());
    for (Upload* upload : uploads) upload->texture->setRendererHandle(nullptr, nullptr);
}

}  // namespace engine
