#pragma once

#include <cstdint>
#include <unordered_set>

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
        SDL_Texture* sdlTexture;
        Texture* texture;
        TextureUploads* owner;
        uint64_t serial;  // never reused, unlike the addresses: names this copy in caches
        bool opaque;      // every pixel fully opaque: drawn untinted it needs no blending
    };

    explicit TextureUploads(SDL_Renderer* renderer);
    ~TextureUploads() { releaseAll(); }
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The renderer's copy of the texture, made on first use; its sdlTexture is null when SDL
    // refused it (logged once).
    const Upload& get(Texture& texture);
    void releaseAll();
    uint32_t getPixelFormat() const { return _format; }

private:
    static void destroy(void* handle);
    SDL_Texture* upload(Texture& texture, bool& opaque);

    SDL_Renderer* _renderer;
    uint32_t _format;
    uint64_t _nextSerial = 1;
    std::unordered_set<Upload*> _uploads;
};

}  // namespace engine
