/*
 * Builds textures from PNG files or from pixels in memory, and hands the pixels out whole or in
 * bands of rows. `_path` decides how a texture behaves: one with a path can drop its pixels and
 * decode the file again when they are asked for, while one without a path holds the only copy and
 * keeps it. An empty `_pixels` beside a path is therefore a normal state, not an error. If the
 * file can't be read again, readers get transparent pixels of the recorded size.
 */
#include "engine/assets/Texture.h"

#include <algorithm>
#include <optional>

#include "assets/PngHeader.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "platform/ImageDecoder.h"

namespace engine {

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
    // Tested on the header alone, so an oversized image is turned away before any of it is
    // decoded.
    if (header.width > MAX_SIDE || header.height > MAX_SIDE) {
        log("texture", fullPath + ": image of " + std::to_string(header.width) + "x" +
                           std::to_string(header.height) + " pixels is larger than " +
                           std::to_string(MAX_SIDE) + " on a side");
        return nullptr;
    }
    DecodedImage image;
    std::string error;
    // Widened before multiplying, so the product is formed in 64 bits.
    const int64_t pixels = int64_t(header.width) * header.height;
    // A large image is only checked here, a band of rows at a time: it then exists once, in
    // the renderer, and not also in memory while it goes there.
    const bool decoded = pixels >= DECODED_WHEN_NEEDED ? decodePngInBands(
                                                             *bytes, BAND_ROWS, image.width, image.height,
                                                             [](int, int, const uint32_t*) {}, error)
                                                       : decodePng(*bytes, image, error);
    if (!decoded) {
        log("texture", fullPath + ": broken PNG (" + error + ")");
        return nullptr;
    }
    auto* texture = new Texture();
    texture->_width = image.width;
    texture->_height = image.height;
    // After the banded check nothing was stored in `image.pixels`, so a large texture starts out
    // as if releasePixels() had been called.
    texture->_pixels = std::move(image.pixels);
    texture->_path = fullPath;
    texture->autorelease();
    return texture;
}

Texture* Texture::createFromPixels(int width, int height, std::vector<uint32_t> rgba) {
    const bool sizeOk = width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
    // The count must match exactly: a 4x3 image needs 12 pixels. The sides are known to be
    // positive before they are multiplied.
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

// The reference is to the member itself, so a later releasePixels() or replacePixels() changes
// what the caller sees through it.
const std::vector<uint32_t>& Texture::getPixels() const {
    if (_pixels.empty() && !_path.empty()) decodeAgain();
    return _pixels;
}

void Texture::decodeAgain() const {
    std::string problem;
    const std::optional<std::string> bytes = FileUtils::readText(_path, FileUtils::MAX_FILE_BYTES, &problem);
    DecodedImage image;
    if (bytes && decodePng(*bytes, image, problem)) {
        // `_width` and `_height` were fixed at creation and may already be in use, so a file that
        // now has another size is refused rather than adopted.
        if (image.width == _width && image.height == _height) {
            _pixels = std::move(image.pixels);
            return;
        }
        problem = "its size changed";
    }
    log("texture", _path + ": cannot be read again (" + problem + "); its pixels are transparent");
    // Filling with zeros also leaves `_pixels` non-empty, so getPixels() does not go back to the
    // broken file on each call.
    _pixels.assign(static_cast<size_t>(_width) * _height, 0);
}

void Texture::readInBands(int rows, const std::function<void(int, int, const uint32_t*)>& band) const {
    // With zero rows the loops below would never advance.
    rows = std::max(1, rows);
    const size_t width = static_cast<size_t>(_width);
    if (!_pixels.empty() || _path.empty()) {
        // Without a full set of pixels and without a file to turn to, `band` is not called at all.
        if (_pixels.size() != width * static_cast<size_t>(_height)) return;
        // The last band may be shorter: 10 rows in bands of 4 go out as 4, 4 and 2.
        for (int top = 0; top < _height; top += rows)
            band(top, std::min(rows, _height - top), &_pixels[static_cast<size_t>(top) * width]);
        return;
    }
    std::string problem;
    const std::optional<std::string> bytes = FileUtils::readText(_path, FileUtils::MAX_FILE_BYTES, &problem);
    int w = 0, h = 0;
    const auto same = [&] { return w == _width && h == _height; };
    if (bytes && decodePngInBands(
                     *bytes, rows, w, h,
                     [&](int top, int n, const uint32_t* pixels) {
                         // Rows of a file that changed size are held back, since they would not
                         // fit what the receiver prepared.
                         if (same()) band(top, n, pixels);
                     },
                     problem)) {
        if (same()) return;
        problem = "its size changed";
    }
    log("texture", _path + ": cannot be read again (" + problem + "); its pixels are transparent");
    // One transparent band serves for all the calls. They start again at row 0 because decoding
    // may have failed after some bands went out, so `band` must accept the same rows twice.
    const std::vector<uint32_t> clear(width * static_cast<size_t>(std::min(rows, _height)), 0);
    for (int top = 0; top < _height; top += rows) band(top, std::min(rows, _height - top), clear.data());
}

bool Texture::replacePixels(int width, int height, const std::vector<uint32_t>& rgba) {
    const bool sizeOk = width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
    // A texture with a path is refused because decoding its file again would undo the replacement.
    // On false nothing has changed.
    if (!_path.empty() || !sizeOk || rgba.size() != static_cast<size_t>(width) * height) return false;
    // Growing, with room for more: a text that gained a character may gain another.
    if (_pixels.capacity() < rgba.size()) _pixels.reserve(2 * rgba.size());
    // Copies into the storage already held: after growing to 100 pixels there is room for 200, so
    // the next sizes up to that need no allocation.
    _pixels.assign(rgba.begin(), rgba.end());
    _width = width;
    _height = height;
    ++_version;
    return true;
}

void Texture::releasePixels() {
    if (_path.empty()) return;
    // Swapping with an empty vector gives the memory back, while clear() would keep the capacity.
    std::vector<uint32_t>().swap(_pixels);
}

// Pixels divided by the content scale: 64 pixels at a factor of 2 are 32 units wide.
Size Texture::getContentSize() const {
    const float scale = Director::getInstance().getContentScaleFactor();
    return Size(static_cast<float>(_width), static_cast<float>(_height)) / scale;
}

void Texture::setRendererHandle(void* handle, void (*destroy)(void*)) {
    // The old handle goes through the function it came with, before both are overwritten. The new
    // handle must therefore not be the one already held.
    if (_handle && _destroyHandle) _destroyHandle(_handle);
    _handle = handle;
    _destroyHandle = destroy;
}

Texture::~Texture() { setRendererHandle(nullptr, nullptr); }

}  // namespace engine
