#include "util/ScreenFrame.h"

#include <algorithm>

#include "config/Constants.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"

namespace {

// About an eighth of a tile unit: clear of the edge, without wasting the small screens.
constexpr float marginUnits = 0.12f;
constexpr float narrowestFullWidth = 4.0f / 3.0f;

// +1 pulls away from the low edge, -1 from the high one, 0 leaves a middle anchor where it is.
float inward(float fraction) { return fraction <= 0 ? 1.0f : fraction >= 1 ? -1.0f : 0.0f; }

}  // namespace

ScreenFrame ScreenFrame::current() {
    ScreenFrame frame;
    frame.visible = engine::Director::getInstance().getVisibleSize();
    frame.margin = std::max(2.0f, marginUnits * static_cast<float>(Constants::getOffset()));
    frame.safe =
        engine::Rect(frame.margin, frame.margin, std::max(0.0f, frame.visible.width - 2 * frame.margin),
                     std::max(0.0f, frame.visible.height - 2 * frame.margin));
    if (frame.visible.height > 0)
        frame.narrowScale = std::min(1.0f, frame.visible.width / (narrowestFullWidth * frame.visible.height));
    return frame;
}

float ScreenFrame::fitScale(const engine::Size& size, const engine::Size& box) {
    float scale = 1;
    if (size.width > box.width && size.width > 0) scale = std::min(scale, box.width / size.width);
    if (size.height > box.height && size.height > 0) scale = std::min(scale, box.height / size.height);
    return std::max(0.0f, scale);
}

engine::Node* ScreenFrame::cornerGroup(const engine::Vec2& corner, float scale) const {
    engine::Node* group = engine::Node::create();
    const engine::Vec2 point(corner.x * visible.width, corner.y * visible.height);
    const engine::Vec2 pulled(point.x + inward(corner.x) * margin, point.y + inward(corner.y) * margin);
    group->setScale(scale);
    group->setPosition(pulled.x - scale * point.x, pulled.y - scale * point.y);
    return group;
}
