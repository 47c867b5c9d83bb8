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
// The launch art's logo spans 146 of its 240 columns, centred; from the logo's top to the
// figures' feet it spans rows 26 to 128 of 160. Both keep a little air around them.
constexpr float logoShare = 146.0f / 240.0f;
constexpr float contentHeightShare = 102.0f / 160.0f;
constexpr float artMargin = 0.95f;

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
    // bars; only where that would cut into the logo or the figures (tall or very wide windows)
    // does it shrink to keep them whole, and its edge rows and columns are stretched over the
    // rest.
    const float cover = std::max(vs.width / size.width, vs.height / size.height);
    const float logoWhole = artMargin * vs.width / (logoShare * size.width);
    const float figuresWhole = artMargin * vs.height / (contentHeightShare * size.height);
    const float scale = std::min({cover, logoWhole, figuresWhole});
    launchSprite->setScale(scale);
    launchSprite->setPosition(vs.width / 2, vs.height / 2);
    addChild(launchSprite);
    const float bandY = 0.5f * (vs.height - scale * size.height);
    const float bandX = 0.5f * (vs.width - scale * size.width);
    const engine::Rect pixels = launchSprite->getTextureRect();
    // The sides first, the top and bottom over them; each strip one pixel of the image wide.
    for (const bool left : {true, false}) {
        if (bandX <= 0) break;
        const float column = left ? pixels.origin.x : pixels.getMaxX() - 1;
        addStrip(engine::Rect(column, pixels.origin.y, 1, pixels.size.height),
                 engine::Vec2(left ? 1.0f : 0.0f, 0.5f),
                 engine::Vec2(left ? bandX + 0.5f : vs.width - bandX - 0.5f, vs.height / 2),
                 engine::Size(bandX + 1, scale * size.height));
    }
    for (const bool top : {true, false}) {
        if (bandY <= 0) break;
        const float row = top ? pixels.origin.y : pixels.getMaxY() - 1;
        addStrip(engine::Rect(pixels.origin.x, row, pixels.size.width, 1),
                 engine::Vec2(0.5f, top ? 0.0f : 1.0f),
                 engine::Vec2(vs.width / 2, top ? vs.height - bandY - 0.5f : bandY + 0.5f),
                 engine::Size(vs.width, bandY + 1));
    }
}

void BootScene::addStrip(const engine::Rect& pixels, const engine::Vec2& anchor, const engine::Vec2& position,
                         const engine::Size& size) {
    engine::Sprite* strip = engine::Sprite::create(launchImage, pixels);
    if (strip == nullptr) return;
    const engine::Size stripSize = strip->getContentSize();
    strip->setAnchorPoint(anchor);
    strip->setScale(size.width / stripSize.width, size.height / stripSize.height);
    strip->setPosition(position);
    addChild(strip);
}

void BootScene::menuPlayCallback(engine::Ref*) { openMainScene(); }

void BootScene::onTouchesBegan(const std::vector<engine::Touch*>&) { openMainScene(); }

void BootScene::openMainScene() {
    if (mainSceneRequested) return;
    mainSceneRequested = true;
    UiAnimations::sceneTransition(MainScene::createScene(MAIN_VIEW));
}
