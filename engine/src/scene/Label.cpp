#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "platform/TextRaster.h"

namespace engine {

namespace {

int pixelSizeOf(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

// Enough of a text to recognise it in a log line.
std::string excerpt(const std::string& text) {
    constexpr size_t LENGTH = 40;
    return text.size() <= LENGTH ? text : text.substr(0, LENGTH) + "...";
}

TextLineAlign lineAlignOf(TextHAlignment h) {
    switch (h) {
        case TextHAlignment::CENTER:
            return TextLineAlign::CENTER;
        case TextHAlignment::RIGHT:
            return TextLineAlign::RIGHT;
        case TextHAlignment::LEFT:
            break;
    }
    return TextLineAlign::LEFT;
}

// The rasteriser draws opaque glyph coverage; the text colour's own alpha is applied here so that
// a transparent colour really gives invisible text.
void applyAlpha(std::vector<uint32_t>& pixels, uint8_t alpha) {
    for (uint32_t& p : pixels) {
        const uint32_t a = ((p >> 24) * alpha + 127) / 255;
        p = (p & 0x00FFFFFFu) | (a << 24);
    }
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
    if (!textFontAvailable(fontFile, pixelSizeOf(fontSize))) return false;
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
    renderGlyphs();
    renderText();
}

void Label::setFontSize(float size) {
    if (size == _fontSize) return;
    _fontSize = size;
    renderGlyphs();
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

// The text's picture in its colour (with the colour's alpha), or null, with the reason logged,
// when it cannot be drawn.
RefPtr<Texture> Label::renderPicture(const std::string& text) const {
    TextRasterRequest request;
    request.fontFile = _fontFile;
    request.pixelSize = pixelSizeOf(_fontSize);
    request.text = text;
    request.align = lineAlignOf(_hAlignment);
    request.wrapWidth = static_cast<uint32_t>(std::lround(_dimensions.width));
    request.r = _textColor.r;
    request.g = _textColor.g;
    request.b = _textColor.b;
    request.maxSide = Texture::MAX_SIDE;
    TextRaster raster = rasteriseText(request);
    if (!raster.error.empty()) {
        log("label", _fontFile + ": cannot render \"" + excerpt(text) + "\" (" + raster.error + ")");
    } else if (raster.width > Texture::MAX_SIDE || raster.height > Texture::MAX_SIDE) {
        log("label", _fontFile + ": \"" + excerpt(text) + "\" is too large to draw (" +
                         std::to_string(raster.width) + "x" + std::to_string(raster.height) + " pixels)");
    } else if (!raster.pixels.empty()) {
        applyAlpha(raster.pixels, _textColor.a);
        return Texture::createFromPixels(raster.width, raster.height, std::move(raster.pixels));
    }
    return nullptr;
}

void Label::renderText() {
    if (placeGlyphs()) {
        placeText();
        return;
    }
    _texture = nullptr;
    _textSize = Size::ZERO;
    if (!_text.empty()) {
        _texture = renderPicture(_text);
        if (_texture) {
            _textSize = Size(static_cast<float>(_texture->getPixelsWide()),
                             static_cast<float>(_texture->getPixelsHigh()));
        }
    }
    ++_renderCount;
    placeText();
}

bool Label::setGlyphSet(const std::string& characters) {
    _glyphSet = characters;
    renderGlyphs();
    _placed.reserve(16);
    renderText();
    return characters.empty() || !_glyphs.empty();
}

void Label::renderGlyphs() {
    _glyphs.clear();
    _glyphOf.fill(-1);
    _glyphHeight = 0;
    std::vector<GlyphMetrics> metrics;
    if (_glyphSet.empty() || !measureGlyphs(_fontFile, pixelSizeOf(_fontSize), _glyphSet, metrics)) return;
    for (size_t i = 0; i < _glyphSet.size(); ++i) {
        Glyph glyph;
        glyph.picture = renderPicture(std::string(1, _glyphSet[i]));
        glyph.left = metrics[i].left;
        glyph.right = metrics[i].right;
        glyph.advance = metrics[i].advance;
        if (glyph.picture) _glyphHeight = std::max(_glyphHeight, glyph.picture->getPixelsHigh());
        _glyphOf[static_cast<unsigned char>(_glyphSet[i])] = static_cast<int8_t>(i);
        _glyphs.push_back(std::move(glyph));
    }
}

// The rasteriser puts each glyph's picture where the pen stands plus its left reach and makes the
// line as wide as the glyphs reach; the pictures of single characters put together the same way
// (each pixel as covered as the most covering glyph makes it) give the very same picture (a set
// with kerned pairs has no glyph pictures). It goes into the label's texture in place when the
// size stays, as a clock's does.
bool Label::placeGlyphs() {
    if (_glyphs.empty() || _text.empty() || _dimensions.width > 0) return false;
    _placed.clear();
    int pen = 0, low = 0, high = 0;
    for (char c : _text) {
        const auto code = static_cast<unsigned char>(c);
        const int index = code < 128 ? _glyphOf[code] : -1;
        if (index < 0) return false;
        const Glyph& glyph = _glyphs[static_cast<size_t>(index)];
        low = std::min(low, pen + glyph.left);
        high = std::max(high, pen + glyph.right);
        _placed.push_back({glyph.picture.get(), pen + glyph.left});
        pen += glyph.advance;
    }
    const int width = high - low, height = _glyphHeight;
    if (width <= 0 || height <= 0) return false;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Room for a text twice as wide: a counter that gains a digit is put together in place.
    if (_composed.capacity() < count) _composed.reserve(2 * count);
    _composed.assign(count, 0);
    for (const PlacedGlyph& placed : _placed) {
        if (!placed.picture) continue;
        const std::vector<uint32_t>& pixels = placed.picture->getPixels();
        const int w = placed.picture->getPixelsWide(), h = std::min(height, placed.picture->getPixelsHigh());
        const int x0 = placed.x - low;
        for (int y = 0; y < h; ++y) {
            for (int x = std::max(0, -x0); x < w && x0 + x < width; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y) * w + x];
                uint32_t& out = _composed[static_cast<size_t>(y) * width + (x0 + x)];
                if ((p >> 24) > (out >> 24)) out = p;
            }
        }
    }
    if (!_texture || !_texture->replacePixels(width, height, _composed)) {
        std::vector<uint32_t> pixels;
        pixels.reserve(_composed.capacity());
        pixels.assign(_composed.begin(), _composed.end());
        _texture = Texture::createFromPixels(width, height, std::move(pixels));
    }
    _textSize = Size(static_cast<float>(width), static_cast<float>(height));
    return _texture != nullptr;
}

void Label::placeText() {
    const Size text = _textSize;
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
