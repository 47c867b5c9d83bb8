#include "engine/platform/Director.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {

namespace {

// Enough for the densest weather the game asks of this preset (hundreds of drops a second).
constexpr int SNOW_PARTICLES = 1500;

}  // namespace

// Flakes start just above the top edge, anywhere along it, and fall slowly with a little sideways
// wander; they live long enough to cross a screen at the preset's speed.
ParticleSystem* ParticleSystem::createSnow(const std::string& textureFile) {
    ParticleSystem* snow = create(SNOW_PARTICLES, textureFile);
    if (!snow) return nullptr;
    const Director& director = Director::getInstance();
    const Size visible = director.getVisibleSize();
    const Vec2 origin = director.getVisibleOrigin();
    snow->setPosition(origin.x + visible.width / 2, origin.y + visible.height + 10);
    snow->setPosVar(Vec2(visible.width / 2, 0));
    snow->setGravity(Vec2(0, -4));
    snow->setSpeed(15);
    snow->setSpeedVar(5);
    snow->setAngle(-90);
    snow->setAngleVar(5);
    snow->setTangentialAccel(0);
    snow->setTangentialAccelVar(1);
    snow->setLife(14);
    snow->setLifeVar(4);
    snow->setStartSize(10);
    snow->setStartSizeVar(5);
    snow->setEndSize(-1);
    snow->setStartColor(Color4F(1, 1, 1, 1));
    snow->setStartColorVar(Color4F(0, 0, 0, 0));
    snow->setEndColor(Color4F(1, 1, 1, 0));
    snow->setEmissionRate(10);
    return snow;
}

}  // namespace engine
