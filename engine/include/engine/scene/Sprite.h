#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;
class SpriteFrame;

// Draws a rectangle of a texture. The anchor defaults to the centre. Content size is the
// untrimmed frame size; a trimmed frame's pixels are drawn at their offset inside it.
class Sprite : public Node {
public:
    // From an image file found through FileUtils (PNG); null when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& textureRect);
    // From a frame of the sprite-frame cache; null (and one log line) when the frame is missing.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& textureRect);
    static Sprite* create();  // empty: draws nothing until it gets a frame

    void setSpriteFrame(SpriteFrame* frame);
    // False (frame unchanged) when the cache has no such frame.
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Texture* getTexture() const { return _texture.get(); }
    void setTexture(Texture* texture);
    // Texture rectangle in pixels, top-left origin; resets the content size to its size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    Sprite();
    ~Sprite() override;
    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& frameName);

private:
    Rect trimmedRect() const;  // where a frame's trimmed pixels go, in node space
    // Takes the node's own flip out of the transform; the texture coordinates flip instead.
    void unmirror(AffineTransform& transform, Rect& dst) const;

    RefPtr<Texture> _texture;
    RefPtr<SpriteFrame> _frame;
    Rect _textureRect;
};

}  // namespace engine
