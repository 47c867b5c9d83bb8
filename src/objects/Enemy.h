#pragma once

#include <string>
#include <vector>

#include "objects/GameObject.h"
#include "objects/Placement.h"

// Every hostile character; the flags of its character entry switch its behaviours on: walking,
// standing and facing the player, jumping at walls, flying, lunging and shooting.
class Enemy : public GameObject {
public:
    static Enemy* createWithSpriteFrameName(const std::string& frameName);
    static Enemy* create(const EnemyDef& def, const AnimationMap& animations);

    void update(float dt) override;
    Enemy* clone(LevelContext* level) const override;
    // A map's settings for this one enemy: its first heading, a shooter's time between volleys.
    void place(const Placement& placement);
    void aboveCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) override;
    void belowCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) override;
    void setObstacle(ObstacleStateEnum value) override;
    bool shootOrAttackCollision(GameObject* attacker) override;
    bool playerCollision() override;
    bool tileCollision() override;
    void wakeUp() override;
    void goToSleep() override;

    virtual bool getCanMove() const { return _canMove; }
    virtual bool getCanFly() const { return _canFly; }
    virtual bool getIsFriend() const { return _isFriend; }
    virtual void setIsFriend(bool value) { _isFriend = value; }

    void attack();
    bool checkSleeping();
    void prepareToShoot();
    std::string getAudio() const { return _audio; }
    int32_t getAttackCounter() const { return _attackCounter; }
    int32_t getActionCounter() const { return _actionCounter; }

protected:
    Enemy();
    // What a clone takes over: everything its definition set.
    EnemyDef definition() const;
    void updateFly();
    void updateAttackAndShoot();
    void updateShoot();
    void updateLunge();
    bool lungeTriggered() const;
    void updateMove(float dt);
    void faceThePlayer();
    // A lunge and a shot show the attack look for a while.
    bool showsAttack() const override;

    bool _canMove = false;
    bool _canFly = false;
    bool _isFriend = false;
    int32_t _attackCounter = 0;
    int32_t _actionCounter = 0;
    int32_t _soundCounter = 0;
    int32_t _volleyFrames = 0;  // 0: a random 300 to 350
    int32_t _shotLookFrames = 0;  // frames the attack look of a shot still shows
    std::string _audio;
};
