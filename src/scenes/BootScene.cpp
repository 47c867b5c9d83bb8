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
const char* const launchImage = "LaunchScreenBackground.png";
// The launch art's logo spans 146 of its 240 columns, centred; it keeps a little air around it.
constexpr float logoShare = 146.0f / 240.0f;
constexpr float logoMargin = 0.95f;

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
    launchSprite = engine::Sprite::create(launchImage);
    // Without the image the wait shows the plain background; the game goes on.
    if (launchSprite == nullptr) return;
    const engine::Size size = launchSprite->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    // Covers the whole screen, cropping the sides or the top and bottom rather than leaving
    // bars; only on windows too narrow for the logo in the middle does it shrink to keep the
    // logo whole, and its top and bottom rows are stretched over the rest.
    const float cover = std::max(vs.width / size.width, vs.height / size.height);
    const float logoWhole = logoMargin * vs.width / (logoShare * size.width);
    const float scale = std::min(cover, logoWhole);
    launchSprite->setScale(scale);
    launchSprite->setPosition(vs.width / 2, vs.height / 2);
    addChild(launchSprite);
    const float band = 0.5f * (vs.height - scale * size.height);
    if (band <= 0) return;
    const engine::Rect pixels = launchSprite->getTextureRect();
    for (const bool top : {true, false}) {
        const float row = top ? pixels.origin.y : pixels.getMaxY() - 1;
        engine::Sprite* strip =
            engine::Sprite::create(launchImage, engine::Rect(pixels.origin.x, row, pixels.size.width, 1));
        if (strip == nullptr) continue;
        const engine::Size stripSize = strip->getContentSize();
        strip->setAnchorPoint(engine::Vec2(0.5f, top ? 0.0f : 1.0f));
        strip->setScale(vs.width / stripSize.width, (band + 1) / stripSize.height);
        strip->setPosition(vs.width / 2, top ? vs.height - band - 0.5f : band + 0.5f);
        addChild(strip);
    }
}

void BootScene::menuPlayCallback(engine::Ref*) { openMainScene(); }

void BootScene::onTouchesBegan(const std::vector<engine::Touch*>&) { openMainScene(); }

void BootScene::openMainScene() {
    if (mainSceneRequested) return;
    mainSceneRequested = true;
    UiAnimations::sceneTransition(MainScene::createScene(MAIN_VIEW));
}
