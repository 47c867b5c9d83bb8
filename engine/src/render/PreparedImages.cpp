/*
 * Keeps images already drawn at their final size and angle as textures, so that drawing them again
 * takes only plain copies. draw() finds the entry for an image and its placement; in the second
 * frame that asks for it, prepare() renders it into a target texture, and cutIntoBands() trims
 * empty rows at top and bottom and groups the rest into opaque and blended bands. When draw()
 * returns false, nothing was drawn. nextFrame() advances the counter that both preparing and
 * freeing depend on.
 */
#include "render/PreparedImages.h"

#include <algorithm>
#include <functional>

namespace engine {

namespace {

// Images unseen for this many frames are freed; an image seen again is prepared again.
constexpr uint64_t UNUSED_FRAMES = 120;

enum class RowKind { EMPTY, OPAQUE, MIXED };

RowKind kindOfRow(const uint32_t* row, int width, uint32_t alphaMask) {
    bool anyShown = false, allOpaque = true;
    for (int x = 0; x < width; ++x) {
        const uint32_t alpha = row[x] & alphaMask;
        anyShown = anyShown || alpha != 0;
        allOpaque = allOpaque && alpha == alphaMask;
    }
    // Opaque is tested first, since an opaque row also counts as shown.
    return allOpaque ? RowKind::OPAQUE : anyShown ? RowKind::MIXED : RowKind::EMPTY;
}

}  // namespace

bool PreparedImages::Key::operator==(const Key& other) const {
    return serial == other.serial && SDL_RectEquals(&from, &other.from) && width == other.width &&
           height == other.height && angle == other.angle && mirrored == other.mirrored;
}

size_t PreparedImages::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint64_t>()(key.serial);
    // Angle and mirroring share one part, so 90 mirrored and 91 unmirrored hash alike; operator==
    // still tells them apart.
    for (int part : {key.from.x, key.from.y, key.from.w, key.from.h, key.width, key.height,
                     key.angle + (key.mirrored ? 1 : 0)})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

bool PreparedImages::draw(TextureUploads& uploads, TextureUploads::Upload& upload, const UprightCopy& copy,
                          const Color4B& tint) {
    const SDL_Rect& at = copy.footprint;
    if (at.w <= 0 || at.h <= 0) return false;
    Entry& entry = _entries[Key{upload.serial, copy.from, at.w, at.h, copy.angle, copy.mirrored}];
    // Counts frames, not draws: two draws in frame 7 and one in frame 8 give 1, 1, 2. The test for
    // 0 counts a new entry whatever its lastFrame holds.
    if (entry.lastFrame != _frame || entry.frames == 0) ++entry.frames;
    entry.lastFrame = _frame;
    if (!entry.tried && entry.frames >= 2) {
        SDL_Texture* source = uploads.ensure(upload);
        // The entry stays untried, so a later draw asks for the source again.
        if (!source) return false;
        prepare(entry, source, copy);
    }
    if (!entry.tried) return false;
    upload.drawnFromCopies = true;
    // Fully transparent, so drawing nothing is the complete result.
    if (entry.blank) return true;
    if (!entry.texture) return false;
    // The copy is prepared in white, so one entry serves all tints.
    SDL_SetTextureColorMod(entry.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(entry.texture, tint.a);
    for (const Band& band : entry.bands) {
        // Opaque rows need no blending unless the tint itself is translucent.
        SDL_SetTextureBlendMode(entry.texture,
                                band.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect from{0, band.top, at.w, band.height};
        // Bands count from the first kept row, and entry.top adds the rows cut off above it:
        // footprint y 100, top 10 and band 5 land at 115.
        const SDL_Rect to{at.x, at.y + entry.top + band.top, at.w, band.height};
        SDL_RenderCopy(_renderer, entry.texture, &from, &to);
    }
    return true;
}

void PreparedImages::prepare(Entry& entry, SDL_Texture* source, const UprightCopy& copy) {
    // Set before anything can fail, so a failed preparation is not repeated on each draw while the
    // entry lives.
    entry.tried = true;
    const int w = copy.footprint.w, h = copy.footprint.h;
    SDL_Texture* target = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return;
    // The target keeps its own viewport and clip; the screen's come back with it.
    SDL_Texture* screen = SDL_GetRenderTarget(_renderer);
    if (SDL_SetRenderTarget(_renderer, target) == 0) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        // A new target's contents are undefined; it must start transparent for the empty rows to
        // be recognised.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        UprightCopy local = copy;
        // Moves the box to the target's origin but keeps its fraction: box x 103.5 with footprint
        // x 103 becomes 0.5.
        local.box.x -= static_cast<float>(copy.footprint.x);
        local.box.y -= static_cast<float>(copy.footprint.y);
        copyUpright(_renderer, source, local, Color4B(255, 255, 255, 255), SDL_BLENDMODE_NONE);
        // Has to run while the target is still bound, because readRows() reads from the current
        // target. What it returns is left for this method to destroy; null means the entry has
        // taken the target over.
        target = cutIntoBands(entry, target, w, h);
        SDL_SetRenderTarget(_renderer, screen);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    if (target) SDL_DestroyTexture(target);
}

bool PreparedImages::readRows(int top, int rows, int width) {
    _rows.resize(static_cast<size_t>(width) * rows);
    const SDL_Rect band{0, top, width, rows};
    return SDL_RenderReadPixels(_renderer, &band, _format, _rows.data(), width * 4) == 0;
}

SDL_Texture* PreparedImages::cutIntoBands(Entry& entry, SDL_Texture* target, int width, int height) {
    SDL_PixelFormat* format = SDL_AllocFormat(_format);
    if (!format) return target;
    const uint32_t alphaMask = format->Amask;
    SDL_FreeFormat(format);
    // Read back a few rows at a time: a whole copy of a screen-sized image would double what
    // preparing it holds for a moment.
    std::vector<Band> bands;
    int first = -1, last = -1;
    // Starting as EMPTY makes the first shown row open a band, so bands.back() is not reached on
    // an empty list. The value carries over between reads, so a band may span several of them.
    RowKind previous = RowKind::EMPTY;
    for (int top = 0; top < height; top += READ_ROWS) {
        const int rows = std::min(READ_ROWS, height - top);
        if (!readRows(top, rows, width)) return target;
        for (int y = top; y < top + rows; ++y) {
            const RowKind kind = kindOfRow(&_rows[static_cast<size_t>(y - top) * width], width, alphaMask);
            if (kind == RowKind::EMPTY) {
                previous = kind;
                continue;
            }
            if (first < 0) first = y;
            last = y;
            // Rows empty, opaque, opaque, mixed, empty give first 1, last 3 and the bands 1 to 2
            // opaque and 3 mixed.
            if (kind == previous)
                bands.back().height = y + 1 - bands.back().top;
            else
                bands.push_back({y, 1, kind == RowKind::OPAQUE});
            previous = kind;
        }
    }
    if (first < 0) {
        entry.blank = true;
        return target;
    }
    const int rows = last + 1 - first;
    if (rows == height) {
        // Nothing to cut away: the target itself is the prepared image.
        entry.texture = target;
        // Ownership passes to the entry, and the caller gets null.
        target = nullptr;
    } else {
        entry.texture = SDL_CreateTexture(_renderer, _format, SDL_TEXTUREACCESS_STATIC, width, rows);
        if (!entry.texture) return target;
        for (int top = first; top <= last; top += READ_ROWS) {
            const int count = std::min(READ_ROWS, last + 1 - top);
            // A half-filled texture is dropped; the entry then has none, and draw() returns false
            // for it.
            if (!readRows(top, count, width)) {
                SDL_DestroyTexture(entry.texture);
                entry.texture = nullptr;
                return target;
            }
            const SDL_Rect band{0, top - first, width, count};
            SDL_UpdateTexture(entry.texture, &band, _rows.data(), width * 4);
        }
    }
    // From target rows to rows of the trimmed texture: with first 1, bands at 1 and 3 move to 0
    // and 2.
    for (Band& band : bands) band.top -= first;
    entry.top = first;
    entry.bands = std::move(bands);
    return target;
}

void PreparedImages::nextFrame(const std::vector<uint64_t>& forgotten) {
    ++_frame;
    // Unused entries are looked for only every 60th frame, so one last drawn in frame 100 goes in
    // frame 240, not 220. Entries of forgotten images go at once.
    const bool sweep = _frame % 60 == 0;
    if (!sweep && forgotten.empty()) return;
    const auto gone = [&forgotten](uint64_t serial) {
        return std::find(forgotten.begin(), forgotten.end(), serial) != forgotten.end();
    };
    for (auto it = _entries.begin(); it != _entries.end();) {
        const bool unused = sweep && _frame - it->second.lastFrame > UNUSED_FRAMES;
        if (!unused && !gone(it->first.serial)) {
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = _entries.erase(it);
    }
}

// The entries hold plain pointers, so the textures are destroyed before the map lets go of them.
void PreparedImages::clear() {
    for (auto& [key, entry] : _entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    _entries.clear();
}

}  // namespace engine
