#include "engine/scene/Scene.h"

#include "engine/platform/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance().getVisibleSize());
    return true;
}

}  // namespace engine
