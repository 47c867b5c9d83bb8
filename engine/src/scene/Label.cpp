#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "scene/FontCache.h"

namespace engine {

namespace {

int pixelSizeOf(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Enough of a text to recognise it in a log line.
std::string excerpt(const std::string& text) {
    constexpr size_t LENGTH = 40;
    return text.size() <= LENGTH ? text : text.substr(0, LENGTH) + "...";
}

int wrapAlignOf(TextHAlignment h) {
    switch (h) {
        case TextHAlignment::CENTER:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextHAlignment::RIGHT:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case TextHAlignment::LEFT:
            break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// SDL_ttf draws opaque glyph coverage; the text colour's own alpha is applied here so that a
// transparent colour really gives invisible text.
Texture* textureFromSurface(SDL_Surface* surface, uint8_t alpha) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w], row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    for (uint32_t& p : pixels) {
        const uint32_t a = ((p >> 24) * alpha + 127) / 255;
        p = (p & 0x00FFFFFFu) | (a << 24);
    }
    Texture* texture = Texture::createFromPixels(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new Label();
    if (!label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    if (!FontCache::getInstance().font(fontFile, pixelSizeOf(fontSize))) return false;
    _text = text;
    _fontFile = fontFile;
    _fontSize = fontSize;
    _dimensions = dimensions;
    _hAlignment = h;
    _vAlignment = v;
    renderText();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    renderText();
}

void Label::setTextColor(const Color4B& color) {
    if (color == _textColor) return;
    _textColor = color;
    renderText();
}

void Label::setFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    renderText();
}

// Lines of wrapped text are aligned by SDL_ttf itself, so a new alignment needs new pixels.
void Label::setAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    const bool linesMove = h != _hAlignment;
    _hAlignment = h;
    _vAlignment = v;
    if (linesMove) {
        renderText();
    } else {
        placeText();
    }
}

void Label::setDimensions(float width, float height) {
    const Size dimensions(std::max(0.0f, width), std::max(0.0f, height));
    if (dimensions == _dimensions) return;
    _dimensions = dimensions;
    renderText();
}

void Label::renderText() {
    _texture = nullptr;
    TTF_Font* font = FontCache::getInstance().font(_fontFile, pixelSizeOf(_fontSize));
    if (font && !_text.empty()) {
        TTF_SetFontWrappedAlign(font, wrapAlignOf(_hAlignment));
        const SDL_Color opaque{_textColor.r, _textColor.g, _textColor.b, 255};
        const auto wrapWidth = static_cast<Uint32>(std::lround(_dimensions.width));
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), opaque, wrapWidth);
        if (!surface) {
            log("label", _fontFile + ": cannot render \"" + excerpt(_text) + "\" (" + TTF_GetError() + ")");
        } else if (surface->w > Texture::MAX_SIDE || surface->h > Texture::MAX_SIDE) {
            log("label", _fontFile + ": \"" + excerpt(_text) + "\" is too large to draw (" +
                             std::to_string(surface->w) + "x" + std::to_string(surface->h) + " pixels)");
        } else {
            _texture = textureFromSurface(surface, _textColor.a);
        }
        SDL_FreeSurface(surface);
    }
    ++_renderCount;
    placeText();
}

void Label::placeText() {
    Size text;
    if (_texture) {
        text = Size(static_cast<float>(_texture->getPixelsWide()),
                    static_cast<float>(_texture->getPixelsHigh()));
    }
    const Size box(_dimensions.width > 0 ? _dimensions.width : text.width,
                   _dimensions.height > 0 ? _dimensions.height : text.height);
    float x = 0;
    if (_hAlignment == TextHAlignment::CENTER) x = (box.width - text.width) / 2;
    if (_hAlignment == TextHAlignment::RIGHT) x = box.width - text.width;
    float y = box.height - text.height;
    if (_vAlignment == TextVAlignment::CENTER) y = (box.height - text.height) / 2;
    if (_vAlignment == TextVAlignment::BOTTOM) y = 0;
    _textRect = Rect(x, y, text.width, text.height);
    setContentSize(box);
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_texture) return;
    const Rect source(0, 0, _textRect.size.width, _textRect.size.height);
    renderer.drawTexture(_texture.get(), source, _textRect, toWorld,
                         Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
