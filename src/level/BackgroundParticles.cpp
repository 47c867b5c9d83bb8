// The weather in front of a level's background: snow, rain made from the snow preset, or the
// lighter kinds of level/Weather.
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "level/BackgroundNode.h"
#include "level/Weather.h"

namespace {

engine::ParticleSystem* createSnow() {
    engine::ParticleSystem* snow = engine::ParticleSystem::createSnow();
    if (snow == nullptr) return nullptr;
    snow->setSpeedVar(50);
    snow->setSpeed(40);
    // Whole steps only: below a tile unit of 50 the snow is scaled away.
    snow->setScale(static_cast<float>(Constants::getOffset() / 50));
    return snow;
}

engine::ParticleSystem* createRain() {
    engine::ParticleSystem* rain = engine::ParticleSystem::createSnow();
    if (rain == nullptr) return nullptr;
    rain->setStartColor(engine::Color4F(0.9333f, 0.9333f, 0.6667f, 1.0f));
    rain->setEndColor(engine::Color4F(1.0f, 0.9333f, 0.8667f, 1.0f));
    rain->setSpeedVar(50);
    rain->setEmissionRate(255);
    rain->setSpeed(40);
    rain->setTangentialAccel(100);
    rain->setStartSize(2);
    rain->setEndSize(2);
    rain->setAngle(-45);
    rain->setAngleVar(10);
    rain->setScale(static_cast<float>(Constants::getOffset()) / 120.0f);
    return rain;
}

// The preset spreads its emitter over the screen's width in the effect's own space; scaling the
// effect would narrow it, so the spread is widened to match and the weather spans the screen.
void spanVisibleWidth(engine::ParticleSystem* effect) {
    const float scale = effect->getScaleX();
    if (!(scale > 0)) return;
    const float width = engine::Director::getInstance().getVisibleSize().width;
    effect->setPosVar(engine::Vec2(width / 2 / scale, 0));
}

}  // namespace

void BackgroundNode::addParticles(int world, int level) {
    GameConfig& config = GameConfig::getInstance();
    if (world < 0 || world >= config.getWorldCount()) return;
    const WorldConfig worldConfig = config.getWorldConfig(world);
    const std::vector<LevelConfig>& levels = worldConfig.levels;
    // A map file played from the editor (level -1) has its world's weather; another level the
    // catalogue lacks is refused by the level loader, which says so.
    if (level < -1 || level >= static_cast<int>(levels.size())) return;
    const std::string& particle =
        level < 0 ? worldConfig.particle : levels[static_cast<size_t>(level)].particle;
    if (Weather::isKind(particle)) {
        const engine::Director& director = engine::Director::getInstance();
        weather =
            Weather::create(particle, director.getVisibleSize(), static_cast<float>(Constants::getOffset()));
        if (weather == nullptr) return;
        weather->setPosition(director.getVisibleOrigin());
        addChild(weather);
        return;
    }
    engine::ParticleSystem* effect = nullptr;
    if (particle == "snow") {
        effect = createSnow();
    } else if (particle == "rain") {
        effect = createRain();
    }
    if (effect == nullptr) return;
    spanVisibleWidth(effect);
    addChild(effect);
}
