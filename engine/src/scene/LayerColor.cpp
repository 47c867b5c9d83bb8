/*
 * Fills its content rectangle with one colour, by default over the whole visible area. The colour
 * is split into the node's colour and opacity, and draw() uses the displayed values of both.
 */
#include "engine/scene/LayerColor.h"

#include "base/Autoreleased.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    const Size visible = Director::getInstance().getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleased(layer, layer->init(color, width, height));
}

bool LayerColor::init(const Color4B& color, float width, float height) {
    // The base init sizes the layer to the visible area, so the requested size has to be set after
    // it.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (getDisplayedOpacity() == 0) return;
    renderer.drawSolidRect(Rect(Vec2::ZERO, getContentSize()), toWorld,
                           Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
