/*
 * Opens TrueType fonts on demand and keeps each one per file and pixel size. font() resolves the
 * name, starts SDL_ttf if needed, then looks in the cache before opening anything. The cache owns
 * the fonts it returns, so callers must not close them.
 */
#include "platform/FontCache.h"

#include <SDL_ttf.h>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

FontCache& FontCache::getInstance() {
    static FontCache cache;
    return cache;
}

bool FontCache::ensureInitialised() {
    if (_initialised) return true;
    if (TTF_Init() != 0) {
        log("font", std::string("cannot start the TrueType renderer: ") + TTF_GetError());
        return false;
    }
    _initialised = true;
    return true;
}

TTF_Font* FontCache::font(const std::string& fontFile, int pixelSize) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    if (path.empty()) {
        log("font", fontFile + ": font file not found");
        return nullptr;
    }
    if (!ensureInitialised()) return nullptr;
    // The full path is the key, so two names that resolve to one file share a font.
    const std::string key = path + '\n' + std::to_string(pixelSize);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened) {
        log("font", path + ": cannot open font (" + TTF_GetError() + ")");
        // Failures are not cached: the next request tries and logs again.
        return nullptr;
    }
    _fonts.emplace(key, opened);
    return opened;
}

FontCache::~FontCache() {
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (auto& [key, font] : _fonts) TTF_CloseFont(font);
    if (_initialised) TTF_Quit();
}

}  // namespace engine
