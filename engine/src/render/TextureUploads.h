#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The SDL copies of textures made for one SDL renderer, in the renderer's own pixel format so
// that copies need no conversion. A texture keeps its copy as its renderer handle; either side
// may go first: a destroyed texture frees its copy, and a renderer that goes away first takes
// its copies back from the textures that still hold them.
class TextureUploads {
public:
    struct Upload {
        SDL_Texture* sdlTexture;  // null until needed, and again once let go (see releaseIdle)
        Texture* texture;
        TextureUploads* owner;
        uint64_t serial;               // never reused, unlike the addresses: names this image in caches
        bool opaque;                   // every pixel fully opaque: drawn untinted it needs no blending
        uint64_t lastDirectFrame = 0;  // the last frame that copied from sdlTexture itself
        bool drawnFromCopies = false;  // drawn through prepared copies since it was made
        uint64_t version = 0;          // of the texture's pixels the copy holds
    };

    explicit TextureUploads(SDL_Renderer* renderer);
    ~TextureUploads() { releaseAll(); }
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The texture's record, made on first use; its SDL copy is made by ensure().
    Upload& find(Texture& texture);
    // The SDL copy, made again if it was let go; null when SDL refused it (logged).
    SDL_Texture* ensure(Upload& upload);
    // Lets go of the SDL copies of large images (backgrounds) that for `frames` frames were only
    // drawn through prepared copies: their pixels come back from the file if needed. Smaller
    // sheets stay: drawn in ever new ways (animations, tiles), reading them again would stall.
    void releaseIdle(uint64_t frame, uint64_t frames);
    static constexpr int64_t LARGE_IMAGE_PIXELS = 4 << 20;
    void releaseAll();
    uint32_t getPixelFormat() const { return _format; }
    // Serials of copies that went or took new pixels since the last clearForgotten(): what was
    // made from them will not be asked for again.
    const std::vector<uint64_t>& getForgotten() const { return _forgotten; }
    void clearForgotten() { _forgotten.clear(); }

private:
    static void destroy(void* handle);
    SDL_Texture* upload(Texture& texture, bool& opaque);
    // Copies the texture's pixels into an SDL copy of the same size.
    void copyPixels(Texture& texture, SDL_Texture* copy, bool& opaque);
    void releaseCopy(Upload& upload);
    void forget(uint64_t serial);
    static constexpr size_t FORGOTTEN_KEPT = 64;

    SDL_Renderer* _renderer;
    uint32_t _format;
    uint64_t _nextSerial = 1;
    std::unordered_set<Upload*> _uploads;
    std::vector<uint32_t> _converted;  // a band in the renderer's format, kept for the next one
    std::vector<uint64_t> _forgotten;
};

}  // namespace engine
