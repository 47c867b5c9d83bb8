#pragma once

#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// The SDL copies of textures made for one SDL renderer. A texture keeps its copy as its renderer
// handle; either side may go first: a destroyed texture frees its copy, and a renderer that goes
// away first takes its copies back from the textures that still hold them.
class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~TextureUploads() { releaseAll(); }
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    // The renderer's copy of the texture, made on first use; null when SDL refused it (logged once).
    SDL_Texture* get(Texture& texture);
    void releaseAll();

private:
    struct Upload {
        SDL_Texture* sdlTexture;
        Texture* texture;
        TextureUploads* owner;
    };
    static void destroy(void* handle);
    SDL_Texture* upload(Texture& texture);

    SDL_Renderer* _renderer;
    std::unordered_set<Upload*> _uploads;
};

}  // namespace engine
