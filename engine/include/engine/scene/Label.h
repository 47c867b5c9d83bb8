#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// TrueType text. The content size follows the rendered text (or the box width when set); the
// texture is re-rendered only when the text, font, size, colour or box change. The font file is
// resolved through FileUtils; the size is in points, rendered one pixel per point. Like sprites,
// a label is anchored at its centre until told otherwise.
class Label : public Node {
public:
    // Null, with one log line naming the font file, when the font cannot be opened.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    const std::string& getFontFile() const { return _fontFile; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    // Width > 0 wraps long text at word boundaries; height > 0 fixes the box height.
    void setDimensions(float width, float height);
    void setMaxLineWidth(float width) { setDimensions(width, 0); }
    const Size& getDimensions() const { return _dimensions; }
    // Characters (codes below 128) whose pictures the label renders once: a text made only of
    // them, on one line and without a box width, is then drawn from those pictures side by side
    // instead of being rendered anew, which looks the same and costs neither rendering nor
    // memory. For a text that changes all the time, such as a clock. False, and the label
    // renders as before, when the font lacks one of them or kerns any two of them.
    bool setGlyphSet(const std::string& characters);
    // How many times the text was rendered; for tests of the re-render rule.
    int getRenderCount() const { return _renderCount; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    Label();
    ~Label() override;
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment h, TextVAlignment v);
    void renderText();  // re-renders and updates the content size
    void placeText();   // aligns the rendered text inside the content box

private:
    struct Glyph {
        RefPtr<Texture> picture;  // null for a character that draws nothing (a space)
        int left = 0, right = 0, advance = 0;
    };
    struct PlacedGlyph {
        const Texture* picture;
        int x;  // from the pen's start
    };
    RefPtr<Texture> renderPicture(const std::string& text) const;
    void renderGlyphs();
    // Puts the text together from the glyph pictures; false when it cannot be made from them.
    bool placeGlyphs();

    std::string _text;
    std::string _fontFile;
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor;
    int _renderCount = 0;
    RefPtr<Texture> _texture;  // null while the text is empty
    Rect _textRect;            // where the text sits inside the content box
    Size _textSize;            // of the rendered text, or of the glyphs laid out

    std::string _glyphSet;
    std::vector<Glyph> _glyphs;
    std::array<int8_t, 128> _glyphOf{};  // index into _glyphs by character code, -1 for none
    std::vector<PlacedGlyph> _placed;    // where the text's glyphs go, kept for the next text
    std::vector<uint32_t> _composed;     // the text's pixels put together, kept likewise
    int _glyphHeight = 0;
};

}  // namespace engine
