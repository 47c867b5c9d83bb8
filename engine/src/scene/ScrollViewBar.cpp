#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/ScrollView.h"

namespace engine {

// A thin bar along the right edge whose length and place show the visible part of the content.
void ScrollView::draw(Renderer& renderer, const AffineTransform& toWorld) {
    constexpr float WIDTH = 4, MARGIN = 2, MIN_LENGTH = 12;
    const Size view = getContentSize();
    const float inner = getInnerContainerSize().height;
    if (!_scrollBar || inner <= view.height) return;
    const float length = std::max(MIN_LENGTH, view.height * view.height / inner);
    const float fraction = std::clamp(getScrolledDistance() / (inner - view.height), 0.0f, 1.0f);
    const float top = view.height - fraction * (view.height - length);
    const Rect bar(view.width - WIDTH - MARGIN, top - length, WIDTH, length);
    renderer.drawSolidRect(bar, toWorld,
                           Color4B(200, 200, 200, static_cast<uint8_t>(getDisplayedOpacity() / 2)));
}

}  // namespace engine
