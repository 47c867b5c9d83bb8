#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

// A point-particle emitter drawing one texture per particle. Deterministic: it draws from the
// engine's shared random generator. Sizes are in points; angles in degrees, 90 = up. The node's
// position is the emitter; particles live in its space, so scaling the node scales the whole
// effect. Without a texture file (or when it cannot be loaded) a soft round dot is used.
class ParticleSystem : public Node {
public:
    // Snow: an emitter as wide as the visible screen along its top, flakes drifting down. Its
    // place and spread are set from the director's visible rectangle when it is created.
    static ParticleSystem* createSnow(const std::string& textureFile = {});
    static ParticleSystem* create(int maxParticles, const std::string& textureFile = {});

    void setStartColor(const Color4F& c) { _startColor = c; }
    void setStartColorVar(const Color4F& c) { _startColorVar = c; }
    void setEndColor(const Color4F& c) { _endColor = c; }
    void setEndColorVar(const Color4F& c) { _endColorVar = c; }
    void setSpeed(float v) { _speed = v; }
    void setSpeedVar(float v) { _speedVar = v; }
    void setEmissionRate(float perSecond) { _emissionRate = perSecond; }
    void setTangentialAccel(float v) { _tangentialAccel = v; }
    void setTangentialAccelVar(float v) { _tangentialAccelVar = v; }
    void setRadialAccel(float v) { _radialAccel = v; }
    void setGravity(const Vec2& g) { _gravity = g; }
    void setStartSize(float v) { _startSize = v; }
    void setStartSizeVar(float v) { _startSizeVar = v; }
    void setEndSize(float v) { _endSize = v; }
    void setEndSizeVar(float v) { _endSizeVar = v; }
    void setAngle(float degrees) { _angle = degrees; }
    void setAngleVar(float degrees) { _angleVar = degrees; }
    void setLife(float seconds) { _life = seconds; }
    void setLifeVar(float seconds) { _lifeVar = seconds; }
    void setPosVar(const Vec2& v) { _posVar = v; }
    void setTotalParticles(int n);

    float getSpeed() const { return _speed; }
    float getEmissionRate() const { return _emissionRate; }
    float getStartSize() const { return _startSize; }
    const Color4F& getStartColor() const { return _startColor; }
    int getParticleCount() const { return static_cast<int>(_particles.size()); }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    void onEnter() override;

    struct Particle {
        Vec2 position;  // relative to the emitter's position
        Vec2 velocity;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float radialAccel = 0, tangentialAccel = 0;
        float timeToLive = 0;
    };
    int getTotalParticles() const { return _maxParticles; }
    Texture* getTexture() const { return _texture.get(); }
    const std::vector<Particle>& getParticles() const { return _particles; }

    ~ParticleSystem() override;

protected:
    ParticleSystem() = default;
    using Node::init;
    bool init(int maxParticles, const std::string& textureFile);

private:
    void emitParticles(float dt);
    void addParticle();
    static void advanceParticle(Particle& particle, const Vec2& gravity, float dt);
    RefPtr<Texture> _texture;
    std::vector<Particle> _particles;
    int _maxParticles = 0;
    float _emitCounter = 0;
    Color4F _startColor, _startColorVar{0, 0, 0, 0}, _endColor, _endColorVar{0, 0, 0, 0};
    float _speed = 0, _speedVar = 0, _emissionRate = 10;
    float _tangentialAccel = 0, _tangentialAccelVar = 0, _radialAccel = 0;
    Vec2 _gravity;
    float _startSize = 8, _startSizeVar = 0, _endSize = -1, _endSizeVar = 0;
    float _angle = 270, _angleVar = 0;
    float _life = 4, _lifeVar = 0;
    Vec2 _posVar;
};

}  // namespace engine
