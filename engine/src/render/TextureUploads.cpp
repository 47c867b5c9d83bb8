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

bool sameSize(SDL_Texture* copy, const Texture& texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    return w == texture.getPixelsWide() && h == texture.getPixelsHigh();
}

}  // namespace

TextureUploads::TextureUploads(SDL_Renderer* renderer)
    : _renderer(renderer), _format(nativeFormat(renderer)) {
    _forgotten.reserve(FORGOTTEN_KEPT);
}

void TextureUploads::forget(uint64_t serial) {
    // Textures come and go while a level runs, and headless runs draw seldom: noting them never
    // allocates, and what does not fit goes with the copies' sweep of unused ones.
    if (_forgotten.size() < FORGOTTEN_KEPT) _forgotten.push_back(serial);
}

TextureUploads::Upload& TextureUploads::find(Texture& texture) {
    auto* existing = static_cast<Upload*>(texture.getRendererHandle());
    if (existing && existing->owner == this) {
        if (existing->version != texture.getVersion()) {
            // New pixels: the copy takes them in place, and under a new name caches made from
            // the old ones are not found again.
            existing->version = texture.getVersion();
            forget(existing->serial);
            existing->serial = _nextSerial++;
            if (existing->sdlTexture && !sameSize(existing->sdlTexture, texture)) releaseCopy(*existing);
            if (existing->sdlTexture) copyPixels(texture, existing->sdlTexture, existing->opaque);
        }
        return *existing;
    }
    auto* fresh = new Upload{nullptr, &texture, this, _nextSerial++, false};
    fresh->version = texture.getVersion();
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
    copyPixels(texture, copy, opaque);
    // The copy is what is drawn from now on.
    texture.releasePixels();
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Pixel art: scaled without smoothing.
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    return copy;
}

void TextureUploads::copyPixels(Texture& texture, SDL_Texture* copy, bool& opaque) {
    const int w = texture.getPixelsWide();
    // A band of rows at a time: a large image read from its file is then held only here.
    opaque = true;
    std::vector<uint32_t>& converted = _converted;
    texture.readInBands(Texture::BAND_ROWS, [&](int top, int rows, const uint32_t* rgba) {
        const size_t count = static_cast<size_t>(w) * static_cast<size_t>(rows);
        for (size_t i = 0; i < count && opaque; ++i) opaque = (rgba[i] >> 24) == 0xff;
        const SDL_Rect band{0, top, w, rows};
        if (_format == SDL_PIXELFORMAT_ABGR8888) {
            SDL_UpdateTexture(copy, &band, rgba, w * 4);
            return;
        }
        converted.resize(count);
        SDL_ConvertPixels(w, rows, SDL_PIXELFORMAT_ABGR8888, rgba, w * 4, _format, converted.data(), w * 4);
        SDL_UpdateTexture(copy, &band, converted.data(), w * 4);
    });
}

void TextureUploads::destroy(void* handle) {
    auto* record = static_cast<Upload*>(handle);
    record->owner->_uploads.erase(record);
    record->owner->forget(record->serial);
    if (record->sdlTexture) SDL_DestroyTexture(record->sdlTexture);
    delete record;
}

void TextureUploads::releaseAll() {
    const std::vector<Upload*> uploads(_uploads.begin(), _uploads.end());
    for (Upload* upload : uploads) upload->texture->setRendererHandle(nullptr, nullptr);
}

}  // namespace engine
