#include "scenes/BootScene.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "level/BootLoading.h"
#include "scenes/MainScene.h"
#include "util/UiAnimations.h"

namespace {

constexpr float waitSeconds = 3.0f;

}  // namespace

engine::Scene* BootScene::createScene() {
    auto* layer = new BootScene();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    engine::Scene* scene = engine::Scene::create();
    scene->setName("boot");
    scene->addChild(layer);
    return scene;
}

bool BootScene::init() {
    if (!engine::Layer::init()) return false;
    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& list) { onTouchesBegan(list); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(touches, this);
    // A key skips the wait as a touch does, for players without a mouse.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode) { openMainScene(); };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, this);
    addLaunchImage();
    loadBootContent();
    runAction(engine::Sequence::create({engine::DelayTime::create(waitSeconds),
                                        engine::CallFunc::create([this] { menuPlayCallback(nullptr); })}));
    return true;
}

void BootScene::addLaunchImage() {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    launchSprite = engine::Sprite::create("LaunchScreenBackground.png");
    // Without the image the wait shows the plain background; the game goes on.
    if (launchSprite == nullptr) return;
    // Covers the whole screen at any shape, cropping the sides or the top and bottom, rather
    // than leaving bars.
    const engine::Size size = launchSprite->getContentSize();
    if (size.width > 0 && size.height > 0)
        launchSprite->setScale(std::max(vs.width / size.width, vs.height / size.height));
    launchSprite->setPosition(vs.width / 2, vs.height / 2);
    addChild(launchSprite);
}

void BootScene::menuPlayCallback(engine::Ref*) { openMainScene(); }

void BootScene::onTouchesBegan(const std::vector<engine::Touch*>&) { openMainScene(); }

void BootScene::openMainScene() {
    if (mainSceneRequested) return;
    mainSceneRequested = true;
    UiAnimations::sceneTransition(MainScene::createScene(MAIN_VIEW));
}
