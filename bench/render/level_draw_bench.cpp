// Drawing every shipped level with the software renderer, offscreen, at three screen sizes: what
// a player without a GPU pays per frame for the picture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "level/GameScene.h"
#include "support/ShippedLevel.h"

namespace {

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize SIZES[] = {{640, 360}, {1280, 720}, {1920, 1080}};

void drawLevel(benchmark::State& state, int world, int level, ScreenSize size) {
    const engine::Size pixels(static_cast<float>(size.width), static_cast<float>(size.height));
    GameScene* game = bench_support::startLevel(world, level, pixels);
    auto renderer = engine::Renderer::createOffscreen(size.width, size.height);
    if (game == nullptr || renderer == nullptr) {
        state.SkipWithError("the level or the offscreen surface cannot be made");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    // Past the start, where the level's objects have settled and the camera follows the player.
    for (int frame = 0; frame < 60; ++frame) director.mainLoopStep();
    const auto drawFrame = [&] {
        renderer->beginFrame();
        director.drawScene(*renderer);
        renderer->endFrame();
    };
    // What every frame costs, not the first ones: those make the renderer's copies of the images.
    for (int frame = 0; frame < 3; ++frame) drawFrame();
    for (auto _ : state) drawFrame();
    director.reset();
}

// One benchmark per shipped level and size, read from the world catalogue.
const bool registered = [] {
    if (!bench_support::loadShippedContent()) return false;
    GameConfig& config = GameConfig::getInstance();
    for (const ScreenSize size : SIZES)
        for (int world = 0; world < config.getWorldCount(); ++world)
            for (int level = 0; level < config.getLevelCountForWorld(world); ++level) {
                const std::string name = "BM_DrawLevel/" + std::to_string(world + 1) + "-" +
                                         std::to_string(level + 1) + "/" + std::to_string(size.width) +
                                         "x" + std::to_string(size.height);
                benchmark::RegisterBenchmark(name.c_str(), drawLevel, world, level, size)
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

}  // namespace
