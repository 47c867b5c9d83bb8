#include "engine/assets/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>

#include "assets/PngHeader.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"

namespace engine {

namespace {

// Decodes PNG bytes into 0xAABBGGRR pixels; false with SDL's reason when the data is broken.
bool decodePng(const std::string& bytes, int& width, int& height, std::vector<uint32_t>& pixels,
               std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    width = rgba->w;
    height = rgba->h;
    pixels.resize(static_cast<size_t>(width) * height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<size_t>(y) * width], row, static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace

Texture* Texture::createFromFile(const std::string& fullPath) {
    std::string problem;
    const std::optional<std::string> bytes =
        FileUtils::readText(fullPath, FileUtils::MAX_FILE_BYTES, &problem);
    if (!bytes) {
        log("texture", fullPath + ": " + problem);
        return nullptr;
    }
    const PngHeader header = readPngHeader(*bytes);
    if (!header.valid) {
        log("texture", fullPath + ": not a PNG image");
        return nullptr;
    }
    if (header.width > MAX_SIDE || header.height > MAX_SIDE) {
        log("texture", fullPath + ": image of " + std::to_string(header.width) + "x" +
                           std::to_string(header.height) + " pixels is larger than " +
                           std::to_string(MAX_SIDE) + " on a side");
        return nullptr;
    }
    auto* texture = new Texture();
    std::string error;
    if (!decodePng(*bytes, texture->_width, texture->_height, texture->_pixels, error)) {
        log("texture", fullPath + ": broken PNG (" + error + ")");
        delete texture;
        return nullptr;
    }
    texture->_path = fullPath;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPixels(int width, int height, std::vector<uint32_t> rgba) {
    const bool sizeOk = width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
    if (!sizeOk || rgba.size() != static_cast<size_t>(width) * height) {
        log("texture", "in-memory image of " + std::to_string(width) + "x" + std::to_string(height) +
                           " with " + std::to_string(rgba.size()) + " pixels refused");
        return nullptr;
    }
    auto* texture = new Texture();
    texture->_width = width;
    texture->_height = height;
    texture->_pixels = std::move(rgba);
    texture->autorelease();
    return texture;
}

Size Texture::getContentSize() const {
    const float scale = Director::getInstance().getContentScaleFactor();
    return Size(static_cast<float>(_width), static_cast<float>(_height)) / scale;
}

void Texture::setRendererHandle(void* handle, void (*destroy)(void*)) {
    if (_handle && _destroyHandle) _destroyHandle(_handle);
    _handle = handle;
    _destroyHandle = destroy;
}

Texture::~Texture() { setRendererHandle(nullptr, nullptr); }

}  // namespace engine
