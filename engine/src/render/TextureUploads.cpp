#include "render/TextureUploads.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// The first 32-bit format with alpha the renderer lists is the one it draws without converting.
uint32_t nativeFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 format = info.texture_formats[i];
            if (SDL_BITSPERPIXEL(format) == 32 && SDL_ISPIXELFORMAT_ALPHA(format)) return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool allOpaque(const std::vector<uint32_t>& rgba) {
    for (uint32_t pixel : rgba)
        if ((pixel >> 24) != 0xff) return false;
    return true;
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer) : _renderer(renderer), _format(nativeFormat(renderer)) {}

TextureUploads::Upload& TextureUploads::find(Texture& texture) {
    auto* existing = static_cast<Upload*>(texture.getRendererHandle());
    if (existing && existing->owner == this) return *existing;
    auto* fresh = new Upload{nullptr, &texture, this, _nextSerial++, false};
    _uploads.insert(fresh);
    // Replaces (and frees) a copy another renderer made.
    texture.setRendererHandle(fresh, &TextureUploads::destroy);
    return *fresh;
}

SDL_Texture* TextureUploads::ensure(Upload& record) {
    if (!record.sdlTexture) {
        record.sdlTexture = upload(*record.texture, record.opaque);
        record.drawnFromCopies = false;
    }
    return record.sdlTexture;
}

void TextureUploads::releaseIdle(uint64_t frame, uint64_t frames) {
    for (Upload* record : _uploads) {
        const int64_t pixels = int64_t(record->texture->getPixelsWide()) * record->texture->getPixelsHigh();
        if (record->sdlTexture && record->drawnFromCopies && pixels >= LARGE_IMAGE_PIXELS &&
            frame - record->lastDirectFrame > frames)
            releaseCopy(*record);
    }
}

void TextureUploads::releaseCopy(Upload& record) {
    SDL_DestroyTexture(record.sdlTexture);
    record.sdlTexture = nullptr;
    record.drawnFromCopies = false;
}

SDL_Texture* TextureUploads::upload(Texture& texture, bool& opaque) {
    const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    SDL_Texture* copy = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) {
        const std::string name = texture.getPath().empty() ? "in-memory image" : texture.getPath();
        log("renderer", name + ": cannot be drawn (" + SDL_GetError() + ")");
        return nullptr;
    }
    const std::vector<uint32_t>& rgba = texture.getPixels();
    opaque = allOpaque(rgba);
    if (_format == SDL_PIXELFORMAT_ABGR8888) {
        SDL_UpdateTexture(copy, nullptr, rgba.data(), w * 4);
    } else {
        // A band of rows at a time: a large sheet is not held a third time while it converts.
        constexpr int BAND_ROWS = 64;
        std::vector<uint32_t> converted(static_cast<size_t>(w) * std::min(h, BAND_ROWS));
        for (int top = 0; top < h; top += BAND_ROWS) {
            const int rows = std::min(BAND_ROWS, h - top);
            SDL_ConvertPixels(w, rows, SDL_PIXELFORMAT_ABGR8888, &rgba[static_cast<size_t>(top) * w], w * 4,
                              _format, converted.data(), w * 4);
            const SDL_Rect band{0, top, w, rows};
            SDL_UpdateTexture(copy, &band, converted.data(), w * 4);
        }
    }
    // The copy is what is drawn from now on.
    texture.releasePixels();
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Pixel art: scaled without smoothing.
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    return copy;
}

void TextureUploads::destroy(void* handle) {
    auto* record = static_cast<Upload*>(handle);
    record->owner->_uploads.erase(record);
    if (record->sdlTexture) SDL_DestroyTexture(record->sdlTexture);
    delete record;
}

void TextureUploads::releaseAll() {
    const std::vector<Upload*> uploads(_uploads.begin(), _uploads.end());
    for (Upload* upload : uploads) upload->texture->setRendererHandle(nullptr, nullptr);
}

}  // namespace engine
