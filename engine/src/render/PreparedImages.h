#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "render/TextureUploads.h"
#include "render/UprightCopy.h"

namespace engine {

// For SDL's software renderer, which scales, turns and mirrors on every copy and blends every
// pixel it is given: images drawn the same way frame after frame are drawn once more into a
// copy of their on-screen size and turn, cut to their rows that show anything. Each frame then
// copies them 1:1, the fully opaque rows without blending and the empty rows not at all. SDL
// makes the copy with the same scaler it would use on screen, so the picture does not change.
class PreparedImages {
public:
    PreparedImages(SDL_Renderer* renderer, uint32_t format) : _renderer(renderer), _format(format) {}
    ~PreparedImages() { clear(); }
    PreparedImages(const PreparedImages&) = delete;
    PreparedImages& operator=(const PreparedImages&) = delete;

    // Draws the copy from a prepared image; false when there is none (yet), and the caller
    // draws it directly. An image is prepared the second frame it is seen.
    bool draw(TextureUploads& uploads, TextureUploads::Upload& upload, const UprightCopy& copy,
              const Color4B& tint);
    // Frees what has not been drawn for a while, and at once the copies of images that changed or
    // went (their serials).
    void nextFrame(const std::vector<uint64_t>& forgotten);
    void clear();

private:
    struct Key {
        uint64_t serial;
        SDL_Rect from;
        int width, height, angle;
        bool mirrored;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Band {
        int top, height;  // rows of the prepared texture
        bool opaque;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int top = 0;  // first row of the footprint the texture holds
        std::vector<Band> bands;
        uint64_t lastFrame = 0;
        int frames = 0;  // frames it was seen in
        bool tried = false;
        bool blank = false;  // prepared, and nothing in it shows
    };

    void prepare(Entry& entry, SDL_Texture* source, const UprightCopy& copy);
    // Keeps the rows of the drawn target that show anything as the entry's texture; returns the
    // target unless it became that texture.
    SDL_Texture* cutIntoBands(Entry& entry, SDL_Texture* target, int width, int height);
    // Rows of the current render target into _rows.
    bool readRows(int top, int rows, int width);
    static constexpr int READ_ROWS = 64;

    SDL_Renderer* _renderer;
    uint32_t _format;
    uint64_t _frame = 0;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::vector<uint32_t> _rows;  // rows read back, kept for the next image
};

}  // namespace engine
