#pragma once

#include <cstdint>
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
    void (*_destroyHandle)(void*) = nullptr;
};

}  // namespace engine
