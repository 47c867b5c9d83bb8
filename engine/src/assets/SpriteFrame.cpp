#include "engine/assets/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    // An untrimmed frame may leave the original size out: it is the rectangle's own.
    frame->_originalSize = originalSize == Size::ZERO ? rect.size : originalSize;
    frame->autorelease();
    return frame;
}

Vec2 SpriteFrame::getTrimmedTopLeft() const {
    return {(_originalSize.width - _rect.size.width) / 2 + _offset.x,
            (_originalSize.height - _rect.size.height) / 2 - _offset.y};
}

}  // namespace engine
