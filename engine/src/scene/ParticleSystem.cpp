#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "base/Autoreleased.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "scene/ParticleTexture.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// As std::clamp(v, 0, 1), without the call.
inline float clamp01(float v) { return v < 0.0f ? 0.0f : 1.0f < v ? 1.0f : v; }

Color4F varied(const Color4F& base, const Color4F& var) {
    const float r = base.r + var.r * Random::minusOneToOne();
    const float g = base.g + var.g * Random::minusOneToOne();
    const float b = base.b + var.b * Random::minusOneToOne();
    const float a = base.a + var.a * Random::minusOneToOne();
    return Color4F(clamp01(r), clamp01(g), clamp01(b), clamp01(a));
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255)); }

}  // namespace

ParticleSystem* ParticleSystem::create(int maxParticles, const std::string& textureFile) {
    auto* system = new ParticleSystem();
    return autoreleased(system, system->init(maxParticles, textureFile));
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(int maxParticles, const std::string& textureFile) {
    if (!Node::init()) return false;
    setTotalParticles(maxParticles);
    if (!textureFile.empty()) _texture = TextureCache::getInstance().addImage(textureFile);
    if (!_texture) _texture = createSoftDotTexture();
    return _texture != nullptr;
}

void ParticleSystem::setTotalParticles(int n) {
    _maxParticles = std::max(0, n);
    if (static_cast<int>(_particles.size()) > _maxParticles) _particles.resize(_maxParticles);
    _particles.reserve(_maxParticles);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // Stepped and the ended ones dropped in one pass, keeping the order.
    size_t kept = 0;
    for (size_t i = 0; i < _particles.size(); ++i) {
        Particle& particle = _particles[i];
        advanceParticle(particle, _gravity, dt);
        if (particle.timeToLive <= 0) continue;
        if (kept != i) _particles[kept] = particle;
        ++kept;
    }
    _particles.resize(kept);
    emitParticles(dt);
}

// Whole particles are emitted as the counter passes them; the small tolerance keeps 60 steps of
// 1/60 s at 10 per second from coming out as 9 through rounding.
void ParticleSystem::emitParticles(float dt) {
    if (_emissionRate <= 0) return;
    _emitCounter += dt * _emissionRate;
    const int due = static_cast<int>(std::floor(_emitCounter + 1e-4f));
    _emitCounter -= static_cast<float>(due);
    const int room = _maxParticles - static_cast<int>(_particles.size());
    for (int i = 0; i < std::min(due, room); ++i) addParticle();
    // A full system does not bank emissions to release them in a burst later.
    if (due >= room) _emitCounter = 0;
}

void ParticleSystem::addParticle() {
    Particle p;
    p.position = Vec2(_posVar.x * Random::minusOneToOne(), _posVar.y * Random::minusOneToOne());
    p.timeToLive = std::max(0.0f, _life + _lifeVar * Random::minusOneToOne());
    const float life = std::max(p.timeToLive, 1e-3f);

    p.color = varied(_startColor, _startColorVar);
    const Color4F end = varied(_endColor, _endColorVar);
    p.deltaColor = Color4F((end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                           (end.a - p.color.a) / life);

    p.size = std::max(0.0f, _startSize + _startSizeVar * Random::minusOneToOne());
    if (_endSize >= 0) {
        const float endSize = std::max(0.0f, _endSize + _endSizeVar * Random::minusOneToOne());
        p.deltaSize = (endSize - p.size) / life;
    }

    const float radians = (_angle + _angleVar * Random::minusOneToOne()) * PI / 180;
    const float speed = _speed + _speedVar * Random::minusOneToOne();
    p.velocity = Vec2(std::cos(radians), std::sin(radians)) * speed;
    p.radialAccel = _radialAccel;
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * Random::minusOneToOne();
    _particles.push_back(p);
}

// Radial acceleration points away from the emitter, tangential acceleration at a right angle to it.
// In plain floats, with the very sums of the vector form: weather keeps hundreds of particles,
// and builds without optimisation (the sanitizer runs that replay every level) spent most of a
// level's step in the small vector calls.
void ParticleSystem::advanceParticle(Particle& p, const Vec2& gravity, float dt) {
    p.timeToLive -= dt;
    const float x = p.position.x, y = p.position.y;
    const float distance = std::sqrt(x * x + y * y);
    const float rx = distance > 0 ? x / distance : 0.0f;
    const float ry = distance > 0 ? y / distance : 0.0f;
    const float ax = gravity.x + rx * p.radialAccel + -ry * p.tangentialAccel;
    const float ay = gravity.y + ry * p.radialAccel + rx * p.tangentialAccel;
    p.velocity.x += ax * dt;
    p.velocity.y += ay * dt;
    p.position.x += p.velocity.x * dt;
    p.position.y += p.velocity.y * dt;
    p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
    p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
    p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
    p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
    const float size = p.size + p.deltaSize * dt;
    p.size = 0.0f < size ? size : 0.0f;  // as std::max(0.0f, size)
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld) {
    const Rect source(0, 0, static_cast<float>(_texture->getPixelsWide()),
                      static_cast<float>(_texture->getPixelsHigh()));
    const Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const Particle& p : _particles) {
        if (p.size <= 0) continue;
        const Rect quad(p.position.x - p.size / 2, p.position.y - p.size / 2, p.size, p.size);
        const Color4B color(toByte(p.color.r * tint.r / 255), toByte(p.color.g * tint.g / 255),
                            toByte(p.color.b * tint.b / 255), toByte(p.color.a * opacity));
        renderer.drawTexture(_texture.get(), source, quad, toWorld, color);
    }
}

}  // namespace engine
