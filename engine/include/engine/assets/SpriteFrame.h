#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/assets/Texture.h"

namespace engine {

// A rectangle of a texture, as packed in a sheet. `rect` is in atlas pixels (top-left origin)
// with the unrotated trimmed size; a rotated frame occupies rect.height x rect.width in the
// atlas, turned 90 degrees clockwise. `offset` is the trimmed centre minus the untrimmed centre
// (y up) and `originalSize` the untrimmed size, both in pixels.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false,
                               const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    // Top-left of the trimmed image inside the untrimmed one, y down, in pixels.
    Vec2 getTrimmedTopLeft() const;

private:
    SpriteFrame() = default;
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

}  // namespace engine
