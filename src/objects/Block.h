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

    virtual bool getCanMove() const { return canMove; }
    virtual bool getIsFriend() const { return isFriend; }
    virtual void setIsFriend(bool value) { isFriend = value; }

    void attack();
    bool checkSleeping();
    std::string getAudio() const { return audio; }
    int32_t getAttackTrigger() const { return attackTrigger; }

protected:
    Block();
    // What a clone takes over: everything its definition set.
    BlockDef definition() const;
    void addVelocity(float dt);
    void updateCrusher(float dt);
    void updateMover(float dt);

    bool canMove = false;
    bool isFriend = false;
    int32_t moveCounter = 0;
    std::string audio;
    int32_t attackTrigger = 0;
    int32_t turnPeriod = 150;
    float reachTiles = 2;
    int32_t dropDelay = 0;      // frames from the player passing to the drop
    int32_t dropCountdown = 0;  // running while above 0
};
