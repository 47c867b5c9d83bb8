/*
 * Fits the design area, in which the game places things, to the frame's pixels. Both setters store
 * their input and call recomputeScale, which sets the scales and the design size that the getters
 * and convertToGL work from. The examples below use a 1280x720 design in a 1920x1200 frame.
 */
#include <algorithm>

#include "engine/platform/Director.h"

namespace engine {

void Director::setFrameSize(const Size& pixels) {
    _frameSize = pixels;
    recomputeScale();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Written as a negation so that NaN is refused along with zero and negative sizes;
    // recomputeScale divides by both.
    if (!(width > 0) || !(height > 0)) return;
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    recomputeScale();
}

void Director::recomputeScale() {
    // Starts from the requested size, as the fixed policies change _designSize and a second resize
    // would otherwise build on the first.
    const Size design = _requestedDesignSize;
    _designSize = design;
    if (!(_frameSize.width > 0) || !(_frameSize.height > 0)) {
        _scaleX = _scaleY = 1;
        return;
    }
    // In the example these are 1.5 and about 1.667. SHOW_ALL takes 1.5 and leaves bars; NO_BORDER
    // takes 1.667 and crops the sides.
    const float byWidth = _frameSize.width / design.width;
    const float byHeight = _frameSize.height / design.height;
    switch (_policy) {
        case ResolutionPolicy::EXACT_FIT:
            _scaleX = byWidth;
            _scaleY = byHeight;
            return;
        case ResolutionPolicy::NO_BORDER:
            _scaleX = _scaleY = std::max(byWidth, byHeight);
            return;
        case ResolutionPolicy::SHOW_ALL:
            _scaleX = _scaleY = std::min(byWidth, byHeight);
            return;
        case ResolutionPolicy::FIXED_HEIGHT:
            // The design area grows or shrinks sideways to the frame's aspect.
            _scaleX = _scaleY = byHeight;
            // 1920 / 1.667 makes the design 1152 wide; FIXED_WIDTH would make it 800 high instead.
            _designSize.width = _frameSize.width / _scaleX;
            return;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleX = _scaleY = byWidth;
            _designSize.height = _frameSize.height / _scaleY;
            return;
    }
}

Size Director::getVisibleSize() const {
    if (_policy != ResolutionPolicy::NO_BORDER) return _designSize;
    // NO_BORDER shows 1152 of the 1280 units, so the visible origin is at x = 64.
    return {std::min(_designSize.width, _frameSize.width / _scaleX),
            std::min(_designSize.height, _frameSize.height / _scaleY)};
}

Vec2 Director::getVisibleOrigin() const {
    const Size visible = getVisibleSize();
    return {(_designSize.width - visible.width) / 2, (_designSize.height - visible.height) / 2};
}

Rect Director::getViewportRect() const {
    const Size pixels(_designSize.width * _scaleX, _designSize.height * _scaleY);
    // Under SHOW_ALL the viewport is 1920x1080 with 60 pixels above and below. Under NO_BORDER x
    // turns negative, as the area is wider than the frame.
    return {(_frameSize.width - pixels.width) / 2, (_frameSize.height - pixels.height) / 2, pixels.width,
            pixels.height};
}

Vec2 Director::convertToGL(const Vec2& pixel) const {
    const Rect viewport = getViewportRect();
    // The viewport's y counts from the top; points count from the design area's bottom.
    return {(pixel.x - viewport.getMinX()) / _scaleX, (viewport.getMaxY() - pixel.y) / _scaleY};
}

}  // namespace engine
