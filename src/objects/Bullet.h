#pragma once

#include <string>

#include "objects/GameObject.h"

namespace engine {
class TileMap;
}

// A pooled projectile: invisible at rest in its owner's ammunition, fired by shootBullet, flies
// straight for its life time and sinks afterwards. Foe bullets hurt the player; friendly ones
// destroy what they touch through collisionShoot (run by their owner).
class Bullet : public GameObject {
public:
    static Bullet* createWithSpriteFrameName(const std::string& frameName);
    static Bullet* create(const BulletDef& def, const AnimationMap& animations);

    void update(float dt) override;
    Bullet* clone(LevelContext* level) const override;
    void simpleCollisionCallback() override;
    void setObstacle(ObstacleStateEnum value) override;
    bool shootOrAttackCollision(GameObject* attacker) override;
    bool playerCollision() override;
    bool tileCollision() override;

    virtual bool getBulletRotation() const { return _bulletRotation; }
    virtual int32_t getLifeTime() const { return _lifeTime; }
    virtual bool getIsFriend() const { return _isFriend; }
    virtual void setIsFriend(bool value) { _isFriend = value; }

    void resetLifeTime() { _lifeTime = _initialLifeTime; }
    // Destroys every non-player object the bullet overlaps now (all of them, not just one).
    void collisionShoot();
    std::string getAudio() const { return _audio; }

protected:
    Bullet();
    // What a clone takes over: everything its definition set.
    BulletDef definition() const;
    // Hides a bullet that has left the map, which returns it to its owner's pool.
    void returnToPoolWhenOutside(const engine::TileMap* map);

    bool _bulletRotation = false;
    int32_t _lifeTime = 0;
    bool _isFriend = false;
    int32_t _initialLifeTime = 0;
    std::string _audio;
};
