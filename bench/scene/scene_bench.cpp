// Per-frame costs of the heaviest effect nodes: a rain-tuned snow system at its full particle
// count (stepping and drawing offscreen at 1280 x 720) and re-rendering a label's text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

// The densest weather the game asks for, run until the system is full.
engine::ParticleSystem* fullRain() {
    engine::Random::reseed();
    engine::ParticleSystem* rain = engine::ParticleSystem::createSnow();
    rain->setEmissionRate(255);
    rain->setSpeed(40);
    rain->setSpeedVar(50);
    rain->setTangentialAccel(100);
    // Equal start and end sizes, so particles neither grow nor shrink.
    rain->setStartSize(2);
    rain->setEndSize(2);
    rain->setAngle(-45);
    rain->setAngleVar(10);
    // 600 steps of a sixtieth of a second, ten simulated seconds, run before any timing starts.
    for (int i = 0; i < 60 * 10; ++i) rain->update(1.0f / 60);
    return rain;
}

void BM_RainUpdate(benchmark::State& state) {
    engine::Director::getInstance().reset();
    // The system has no parent node here, so this reference is what keeps it alive through the
    // drain at the end.
    engine::RefPtr<engine::ParticleSystem> rain = fullRain();
    for (auto _ : state) rain->update(1.0f / 60);
    // Read after the loop, so the report shows how many particles the timed steps really handled.
    state.counters["particles"] = rain->getParticleCount();
    engine::AutoreleasePool::drain();
}
BENCHMARK(BM_RainUpdate);

void BM_RainDrawOffscreen(benchmark::State& state) {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    auto renderer = engine::Renderer::createOffscreen(1280, 720);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    // Filled before it joins the scene, so the warm-up runs on the system alone.
    engine::ParticleSystem* rain = fullRain();
    scene->addChild(rain);
    // The loop only draws and calls no update itself, which keeps stepping costs in BM_RainUpdate.
    for (auto _ : state) {
        renderer->beginFrame();
        director.drawScene(*renderer);
        renderer->endFrame();
    }
    // Must come before the reset, which lets go of the running scene that holds the system.
    state.counters["particles"] = rain->getParticleCount();
    director.reset();
    engine::AutoreleasePool::drain();
}
BENCHMARK(BM_RainDrawOffscreen)->Unit(benchmark::kMillisecond);

void BM_LabelRerender(benchmark::State& state) {
    engine::Label* label =
        engine::Label::createWithTTF("0", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 32);
    // Without this font file the benchmark is reported as skipped.
    if (!label) {
        state.SkipWithError("no font");
        return;
    }
    // Holds the label, which has no parent, until the function returns.
    engine::RefPtr<engine::Label> keep(label);
    int n = 0;
    // The number makes every text new ("Coins 1", "Coins 2"), so a label cannot pass over an
    // unchanged string.
    for (auto _ : state) label->setString("Coins " + std::to_string(++n));
    engine::AutoreleasePool::drain();
}
BENCHMARK(BM_LabelRerender)->Unit(benchmark::kMicrosecond);

}  // namespace
