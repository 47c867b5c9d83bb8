#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace {

using namespace engine;

// 10,000 small sprites of one 32 x 32 texture scattered over a 1280 x 720 screen; a quarter of
// them tinted and half transparent, an eighth turned, as a busy level would have.
RefPtr<Scene> busyScene() {
    std::vector<uint32_t> pixels(32 * 32);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 7 == 0) ? 0x00000000u : 0xff2080e0u + i;
    Texture* texture = Texture::createFromPixels(32, 32, pixels);
    RefPtr<Scene> scene = Scene::create();
    Random::reseed();
    for (int i = 0; i < 10000; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(Random::range(0, 1280), Random::range(0, 720));
        if (i % 4 == 0) {
            sprite->setColor(Color3B(255, 200, 120));
            sprite->setOpacity(128);
        }
        if (i % 8 == 0) sprite->setRotation(Random::range(0, 360));
        scene->addChild(sprite);
    }
    return scene;
}

// An offscreen 1280 x 720 renderer, one design point a pixel.
std::unique_ptr<Renderer> screenOf1280x720() {
    Director& director = Director::getInstance();
    director.reset();
    director.setFrameSize(Size(1280, 720));
    director.setDesignResolutionSize(1280, 720, ResolutionPolicy::EXACT_FIT);
    return Renderer::createOffscreen(1280, 720);
}

void drawTenThousandSprites(benchmark::State& state) {
    auto renderer = screenOf1280x720();
    RefPtr<Scene> scene = busyScene();
    for (auto _ : state) {
        renderer->beginFrame();
        renderer->visit(scene.get());
        renderer->endFrame();
    }
    state.SetLabel("one frame: clear, visit and draw 10,000 sprites at 1280x720 offscreen");
    scene = nullptr;
    AutoreleasePool::drain();
}
BENCHMARK(drawTenThousandSprites)->Unit(benchmark::kMillisecond);

}  // namespace

// A tile layer of `columns` x 20 filled cells of 32 points, the screen showing 40 x 22 of them:
// what a frame costs as levels grow longer.
void drawLongTileLayer(benchmark::State& state) {
    auto renderer = screenOf1280x720();
    std::vector<uint32_t> pixels(32 * 32, 0xff40a060u);
    Texture* texture = Texture::createFromPixels(32, 32, pixels);
    const int columns = static_cast<int>(state.range(0));
    RefPtr<Scene> scene = Scene::create();
    TileMapLayer* layer = TileMapLayer::create("ground", Size(float(columns), 20), Size(32, 32));
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < columns; ++column)
            layer->setTile(column, row, 1, Sprite::createWithTexture(texture));
    scene->addChild(layer);
    for (auto _ : state) {
        renderer->beginFrame();
        renderer->visit(scene.get());
        renderer->endFrame();
    }
    state.SetComplexityN(columns);
    scene = nullptr;
    AutoreleasePool::drain();
}
BENCHMARK(drawLongTileLayer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
