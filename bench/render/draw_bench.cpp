#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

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

void drawTenThousandSprites(benchmark::State& state) {
    Director& director = Director::getInstance();
    director.reset();
    director.setFrameSize(Size(1280, 720));
    director.setDesignResolutionSize(1280, 720, ResolutionPolicy::EXACT_FIT);
    auto renderer = Renderer::createOffscreen(1280, 720);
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
