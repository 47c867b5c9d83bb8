// One fixed frame step (actions, scheduled updates, the autorelease pool) of a busy scene.
// Its drawing is measured in bench/render.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/assets/Texture.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace engine;

// Sprites that walk to and fro, some turning and some pulsing, as a crowded level would.
Scene* crowdedScene(int sprites) {
    Director& director = Director::getInstance();
    director.reset();
    director.setFrameSize(Size(1280, 720));
    director.setDesignResolutionSize(1280, 720, ResolutionPolicy::FIXED_HEIGHT);
    Random::reseed();
    Texture* texture = Texture::createFromPixels(8, 8, std::vector<uint32_t>(64, 0xffffffff));
    Scene* scene = Scene::create();
    for (int i = 0; i < sprites; ++i) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(Random::range(0, 1280), Random::range(0, 720));
        auto* walk = MoveBy::create(Random::range(0.5f, 2), Vec2(Random::range(-60, 60), 0));
        sprite->runAction(RepeatForever::create(Sequence::create({walk, walk->reverse()})));
        if (i % 2 == 0) sprite->runAction(RepeatForever::create(RotateBy::create(1, 90)));
        if (i % 5 == 0)
            sprite->runAction(
                RepeatForever::create(Sequence::create({FadeTo::create(0.3f, 80), FadeIn::create(0.3f)})));
        scene->addChild(sprite, i % 3);
    }
    director.runWithScene(scene);
    return scene;
}

void BM_FrameStep(benchmark::State& state) {
    crowdedScene(static_cast<int>(state.range(0)));
    Director& director = Director::getInstance();
    for (auto _ : state) director.mainLoopStep();
    state.counters["sprites"] = static_cast<double>(state.range(0));
    director.reset();
}
BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
