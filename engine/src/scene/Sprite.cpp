/*
 * Draws a textured rectangle, taken either from a plain texture region or from a sprite frame that
 * may be trimmed or rotated. The create functions pair a new sprite with an init method whose
 * result goes to autoreleased(). Both routes set the texture, the source rectangle in pixels and
 * the content size in points. _frame records which route was last used, and draw() relies on it to
 * place trimmed pixels inside the content box.
 */
#include "engine/scene/Sprite.h"

#include "base/Autoreleased.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

Rect wholeTexture(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.getPixelsWide()), static_cast<float>(texture.getPixelsHigh())};
}

float pointsPerPixel() {
    // A scale factor of 2 makes 64 pixels 32 points wide. A factor of zero or less falls back to
    // one point per pixel.
    const float factor = Director::getInstance().getContentScaleFactor();
    return factor > 0 ? 1.0f / factor : 1.0f;
}

}  // namespace

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
Sprite::~Sprite() = default;

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& file) {
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& textureRect) {
    // A null texture is passed on as it is: initWithTexture() turns it down and reports failure.
    Texture* texture = TextureCache::getInstance().addImage(file);
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithTexture(texture, textureRect));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithSpriteFrameName(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, wholeTexture(*texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& textureRect) {
    auto* sprite = new Sprite();
    return autoreleased(sprite, sprite->initWithTexture(texture, textureRect));
}

// Succeeds without a texture; draw() does nothing until one is set.
bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    // The null test comes first because wholeTexture() needs a texture to measure.
    return texture && initWithTexture(texture, wholeTexture(*texture));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite", "no sprite frame named '" + frameName + "'");
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    _frame = frame;
    _texture = frame->getTexture();
    _textureRect = frame->getRect();
    const Size original = frame->getOriginalSize();
    // The untrimmed size is preferred, so frames trimmed differently keep the same content box and
    // the picture does not jump about its anchor. A frame without an original size uses its own
    // rectangle.
    const Size pixels = original.width > 0 && original.height > 0 ? original : frame->getRect().size;
    setContentSize(pixels * pointsPerPixel());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    // An unknown name leaves the current picture in place and, unlike initWithSpriteFrameName(),
    // logs nothing.
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

// Changes the image alone: the source rectangle, the frame and the content size stay as they were.
void Sprite::setTexture(Texture* texture) { _texture = texture; }

void Sprite::setTextureRect(const Rect& rect) {
    // A plain rectangle is untrimmed: it no longer describes the frame it may have come from.
    _frame = nullptr;
    _textureRect = rect;
    setContentSize(rect.size * pointsPerPixel());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_texture || getDisplayedOpacity() == 0) return;
    Rect dst = _frame ? trimmedRect() : Rect(Vec2::ZERO, getContentSize());
    AffineTransform transform = toWorld;
    // Works on the local copies. The flips it takes out of the transform are passed to
    // drawTexture() as flags instead.
    unmirror(transform, dst);
    const bool rotated = _frame && _frame->isRotated();
    renderer.drawTexture(_texture.get(), _textureRect, dst, transform,
                         Color4B(getDisplayedColor(), getDisplayedOpacity()), isFlippedX(), isFlippedY(),
                         rotated);
}

void Sprite::unmirror(AffineTransform& transform, Rect& dst) const {
    // Mirror through the texture instead of the quad: SDL's software renderer draws a mirrored
    // quad as one flat colour. Undoing the node's flip inside its content box keeps the picture.
    const Size content = getContentSize();
    if (isFlippedX()) {
        // A second mirroring about the content box's middle cancels the one already in the node's
        // transform.
        transform = transform * AffineTransform{-1, 0, 0, 1, content.width, 0};
        // The box is mirrored too, so it covers the same place as before. In content 100 wide, a
        // box from 10 to 40 moves to 100 - 40 = 60 and spans 60 to 90.
        dst.origin.x = content.width - dst.getMaxX();
    }
    if (isFlippedY()) {
        transform = transform * AffineTransform{1, 0, 0, -1, 0, content.height};
        dst.origin.y = content.height - dst.getMaxY();
    }
}

Rect Sprite::trimmedRect() const {
    // The trimmed pixels sit at their offset inside the untrimmed content box (y up here).
    const float scale = pointsPerPixel();
    const Rect& rect = _frame->getRect();
    const Size original = _frame->getOriginalSize();
    // The offset counts only with a known original size; otherwise the content box is the frame's
    // own rectangle and the pixels fill it from the corner.
    const Vec2 topLeft = original.width > 0 && original.height > 0 ? _frame->getTrimmedTopLeft() : Vec2::ZERO;
    // The offset is measured down from the top, so y is found from the content height. At scale 1,
    // content 100 high with 10 trimmed above a 60 high picture gives y = 100 - 70 = 30.
    return {topLeft.x * scale, getContentSize().height - (topLeft.y + rect.size.height) * scale,
            rect.size.width * scale, rect.size.height * scale};
}

}  // namespace engine
