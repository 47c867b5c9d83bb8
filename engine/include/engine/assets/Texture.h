#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// An image (RGBA8, straight alpha). The renderer makes its own copy on first use; an image read
// from a file then lets go of its pixels in memory and decodes them again only if asked.
// Sizes are in pixels.
class Texture : public Ref {
public:
    // Null, with one log line, when the file is missing, not a PNG, or too large.
    static Texture* createFromFile(const std::string& fullPath);
    static Texture* createFromPixels(int width, int height, std::vector<uint32_t> rgba);

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const;  // in points (pixels over the content scale factor)
    // 0xAABBGGRR per pixel; decoded again from the file when they were released (transparent,
    // with one log line, when the file no longer decodes to this size).
    const std::vector<uint32_t>& getPixels() const;
    // Frees the pixels in memory of an image read from a file; images made from pixels keep theirs.
    void releasePixels();
    // Puts new pixels, of this size or another, into an image made from pixels, in the memory
    // it holds while they fit; the renderer copies them again before its next use. False, and
    // nothing changes, for an image read from a file or a size the pixels do not fill.
    bool replacePixels(int width, int height, const std::vector<uint32_t>& rgba);
    // Counts the replacements, so that copies of the pixels can tell they are out of date.
    uint64_t getVersion() const { return _version; }
    // The pixels a band of `rows` rows at a time (the last one may be shorter), read from the
    // file when they are not held, so that no whole copy is made: how a large image goes into
    // the renderer. Transparent bands, with one log line, when the file no longer gives this
    // image.
    void readInBands(int rows,
                     const std::function<void(int top, int rows, const uint32_t* pixels)>& band) const;

    // Images read from files with at least this many pixels are checked but not kept in memory
    // when made: their pixels come from the file when first drawn or asked for.
    static constexpr int64_t DECODED_WHEN_NEEDED = 1 << 20;
    // The rows of a band as images are read and handed to the renderer.
    static constexpr int BAND_ROWS = 64;
    const std::string& getPath() const { return _path; }

    // Renderer's handle (an SDL_Texture*), created lazily; opaque to the game.
    void* getRendererHandle() const { return _handle; }
    void setRendererHandle(void* handle, void (*destroy)(void*));

    // Images whose header claims more pixels than this on a side are refused before decoding.
    static constexpr int MAX_SIDE = 8192;

    ~Texture() override;

private:
    Texture() = default;
    int _width = 0, _height = 0;
    void decodeAgain() const;
    mutable std::vector<uint32_t> _pixels;
    std::string _path;
    void* _handle = nullptr;
    uint64_t _version = 0;
    void (*_destroyHandle)(void*) = nullptr;
};

}  // namespace engine
