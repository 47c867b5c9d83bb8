#pragma once

#include <string>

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
    std::string _text;
    std::string _fontFile;
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    Color4B _textColor;
    int _renderCount = 0;
    RefPtr<Texture> _texture;  // null while the text is empty
    Rect _textRect;            // where the texture sits inside the content box
};

}  // namespace engine
