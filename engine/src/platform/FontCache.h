#pragma once

#include <map>
#include <string>

struct _TTF_Font;

namespace engine {

// Open TrueType fonts by resolved path and pixel size, shared by every label. Fonts stay open
// until exit: a game uses a handful of font/size pairs and would reopen them for every
// label otherwise.
class FontCache {
public:
    static FontCache& getInstance();

    // Null, with one log line naming the file, when the font cannot be found or opened.
    _TTF_Font* font(const std::string& fontFile, int pixelSize);

    ~FontCache();

private:
    FontCache() = default;
    bool ensureInitialised();
    bool _initialised = false;
    std::map<std::string, _TTF_Font*> _fonts;  // key: resolved path, '\n', size
};

}  // namespace engine
