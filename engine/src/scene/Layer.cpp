/*
 * Creates layers that cover the visible area, whose size is read once, in init().
 */
#include "engine/scene/Layer.h"

#include "base/Autoreleased.h"
#include "scene/FullScreen.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return autoreleased(layer, layer->init());
}

bool Layer::init() {
    fillVisibleArea(*this);
    return true;
}

}  // namespace engine
