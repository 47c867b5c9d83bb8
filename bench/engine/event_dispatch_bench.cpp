// One touch moving over a level-like scene: a map layer of many tile sprites, a controls layer
// listening to all touches at once and two HUD menus with one-by-one listeners in front. A held finger
// sends such a move every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Texture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Builds the scene from nothing: the director is reset and old listeners are removed first, so
// that a run with 5000 tiles carries nothing over from the one with 100.
void listenToScene(int tiles) {
    Director& director = Director::getInstance();
    director.reset();
    EventDispatcher::getInstance().removeAllEventListeners();
    Scene* scene = Scene::create();
    Layer* map = Layer::create();
    // The vector must hold 8 x 8 = 64 pixels. All tiles share this one texture.
    Texture* texture = Texture::createFromPixels(8, 8, std::vector<uint32_t>(64, 0xffffffff));
    for (int i = 0; i < tiles; ++i) {
        Sprite* tile = Sprite::createWithTexture(texture);
        // 200 tiles to a row, 8 points apart: tile 4999 lands in column 199, row 24, at (1592,
        // 192).
        tile->setPosition(static_cast<float>(i % 200) * 8, static_cast<float>(i / 200) * 8);
        map->addChild(tile);
    }
    scene->addChild(map, 0);
    Layer* controls = Layer::create();
    scene->addChild(controls, 1);
    auto* all = EventListenerTouchAllAtOnce::create();
    // The callback is empty, so that only the dispatching is measured.
    all->onTouchesMoved = [](const std::vector<Touch*>&) {};
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(all, controls);
    for (int z : {2, 3}) {
        Layer* hud = Layer::create();
        scene->addChild(hud, z);
        auto* buttons = EventListenerTouchOneByOne::create();
        // Each menu is asked about the touch and declines it, so neither claims the finger.
        buttons->onTouchBegan = [](Touch*) { return false; };
        EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(buttons, hud);
    }
    director.runWithScene(scene);
}

void BM_TouchMoveOverTiles(benchmark::State& state) {
    listenToScene(static_cast<int>(state.range(0)));
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    // The touch begins before the loop and ends after it under the same id, 0, so the timed moves
    // belong to a finger that is already down.
    dispatcher.dispatchTouchesBegan({{0, Vec2(10, 10)}});
    float x = 10;
    // Each move shifts the finger by a hundredth of a point, so successive positions differ.
    for (auto _ : state) dispatcher.dispatchTouchesMoved({{0, Vec2(x += 0.01f, 10)}});
    dispatcher.dispatchTouchesEnded({{0, Vec2(x, 10)}});
    state.counters["tiles"] = static_cast<double>(state.range(0));
    // Director and dispatcher are shared by the whole program, so both are cleared for the next
    // benchmark.
    Director::getInstance().reset();
    EventDispatcher::getInstance().removeAllEventListeners();
}
BENCHMARK(BM_TouchMoveOverTiles)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
