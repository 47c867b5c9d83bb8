#include "engine/scene/Layer.h"

#include "engine/platform/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool Layer::init() {
    // Position is the bottom-left corner; scaling and rotating a layer pivot about its centre.
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
