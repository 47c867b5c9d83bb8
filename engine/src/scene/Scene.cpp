/*
 * Creates autoreleased scenes; init() hands each one to fillVisibleArea() and then reports
 * success.
 */
#include "engine/scene/Scene.h"

#include "base/Autoreleased.h"
#include "scene/FullScreen.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return autoreleased(scene, scene->init());
}

bool Scene::init() {
    fillVisibleArea(*this);
    return true;
}

}  // namespace engine
