// The frame step of a running level (every object's movement, contacts and tile collision, and
// the actions), on the first shipped level as it is and crowded with objects near the player.
#include <benchmark/benchmark.h>

#include "engine/platform/Director.h"
#include "level/GameScene.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "support/ShippedLevel.h"

namespace {

// Places `count` objects in a band of one screen around the player, where all of them are awake.
template <typename Make>
void crowd(GameScene* level, int count, Make make) {
    const engine::Vec2 p = level->getPlayerPosition();
    for (int i = 0; i < count; ++i) {
        GameObject* object = make();
        if (object == nullptr) return;
        const float x = p.x - 800 + static_cast<float>((i * 37) % 1600);
        const float y = p.y + 64 + static_cast<float>((i * 53) % 400);
        level->addGameObject(object, engine::Vec2(x, y));
    }
}

void fireBullets(GameScene* level, int count) {
    Bullet* prototype = Prototypes::getInstance().getBulletObject("spark");
    for (int i = 0; i < count; ++i) {
        Bullet* bullet = prototype->clone(level);
        level->getGameLayer()->addChild(bullet);
        level->getPlayer()->shootBullet(bullet, i % 2 == 0 ? GameObject::LEFT : GameObject::RIGHT);
        bullet->setPosition(level->getPlayerPosition() +
                            engine::Vec2(static_cast<float>((i * 41) % 1200) - 600, 300));
    }
}

// The first shipped level, playing; null (and the benchmark skipped) without shipped content.
GameScene* prepare(benchmark::State& state) {
    if (!bench_support::loadShippedContent()) {
        state.SkipWithError("resources/ has no content");
        return nullptr;
    }
    GameScene* level = bench_support::startLevel(0, 0);
    if (level == nullptr) state.SkipWithError("the first level does not load");
    return level;
}

void measure(benchmark::State& state, GameScene* level) {
    for (auto _ : state) engine::Director::getInstance().mainLoopStep();
    state.counters["objects"] = static_cast<double>(level->getGameObjectVector().size());
    // A level that ended would measure an empty loop.
    state.counters["playing"] = level->isPaused() ? 0 : 1;
}

void BM_FirstShippedLevel(benchmark::State& state) {
    if (GameScene* level = prepare(state)) measure(state, level);
}
BENCHMARK(BM_FirstShippedLevel)->Unit(benchmark::kMicrosecond);

// 500 enemies, 200 blocks and 300 bullets in flight.
void BM_StressLevel(benchmark::State& state) {
    GameScene* level = prepare(state);
    if (level == nullptr) return;
    Prototypes& prototypes = Prototypes::getInstance();
    crowd(level, 500, [&] { return prototypes.getEnemyObject("crawler")->clone(level); });
    crowd(level, 200, [&] { return prototypes.getBlockObject("saw")->clone(level); });
    fireBullets(level, 300);
    measure(state, level);
}
BENCHMARK(BM_StressLevel)->Unit(benchmark::kMicrosecond);

// How the frame step grows with the number of awake enemies near the player.
void BM_LevelGrowth(benchmark::State& state) {
    GameScene* level = prepare(state);
    if (level == nullptr) return;
    crowd(level, static_cast<int>(state.range(0)),
          [&] { return Prototypes::getInstance().getEnemyObject("crawler")->clone(level); });
    measure(state, level);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LevelGrowth)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
