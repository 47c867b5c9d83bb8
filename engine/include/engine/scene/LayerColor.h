#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour (alpha in the colour's a becomes the layer's opacity).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    using Layer::init;
    bool init(const Color4B& color, float width, float height);
};

}  // namespace engine
