#pragma once

#include <string>

#include "objects/GameObject.h"
#include "objects/Placement.h"

// A solid moving thing that hurts the player: a mover turns back every 151 frames; a crusher
// hangs until the player passes within two tile units, then drops and breaks on landing.
class Block : public GameObject {
public:
    static Block* createWithSpriteFrameName(const std::string& frameName);
    static Block* create(const BlockDef& def, const AnimationMap& animations);

    void update(float dt) override;
    Block* clone(LevelContext* level) const override;
    // A map's settings for this one block: a mover's first way and range, a crusher's reach and
    // its wait before it drops.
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
    virtual bool getIsFriend() const { return _isFriend; }
    virtual void setIsFriend(bool value) { _isFriend = value; }

    void attack();
    bool checkSleeping();
    std::string getAudio() const { return _audio; }
    int32_t getAttackTrigger() const { return _attackTrigger; }

protected:
    Block();
    // What a clone takes over: everything its definition set.
    BlockDef definition() const;
    void addVelocity(float dt);
    void updateCrusher(float dt);
    void updateMover(float dt);
    // A crusher looks angry from the moment it is set off.
    bool showsAttack() const override;

    bool _canMove = false;
    bool _isFriend = false;
    int32_t _moveCounter = 0;
    std::string _audio;
    int32_t _attackTrigger = 0;
    int32_t _turnPeriod = 150;
    float _reachTiles = 2;
    int32_t _dropDelay = 0;      // frames from the player passing to the drop
    int32_t _dropCountdown = 0;  // running while above 0
};
