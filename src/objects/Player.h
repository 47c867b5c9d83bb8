#pragma once

#include <string>
#include <vector>

#include "config/ControlActions.h"
#include "engine/base/RefPtr.h"
#include "objects/Bullet.h"
#include "objects/GameObject.h"

// The figure the user steers: gravity and jumping always on, plus an attack, friendly bullets, a
// ground pound that breaks cells, stomping, hazard cells, hit protection and revival.
class Player : public GameObject {
public:
    static Player* createWithSpriteFrameName(const std::string& frameName);
    static Player* create(const PlayerDef& def, const AnimationMap& animations);

    void update(float dt) override;
    Player* clone(LevelContext* level) const override;
    void aboveCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) override;
    void belowCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) override;
    void defaultCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) override;
    void simpleCollisionCallback() override;
    void setObstacle(ObstacleStateEnum value) override;
    bool shootOrAttackCollision(GameObject* attacker) override;
    bool increaseLife() override;
    // A hit the figure survives shows it hurt for a moment.
    bool decreaseLife() override;
    bool tileCollision() override;

    virtual std::string getAdditionalButton() const { return _additionalButton; }
    virtual void setAdditionalButton(const std::string& value);
    // What the additional button names.
    ExtraActionEnum getExtraAction() const { return _extraAction; }
    virtual bool getCanKillByJump() const { return _canKillByJump; }
    virtual int32_t getHit() const { return _hit; }
    virtual void setHit(int32_t value) { _hit = value; }

    int32_t getId() const { return _id; }
    std::string getUpgrade() const { return _upgrade; }
    bool canShoot() const { return !_ammoVector.empty(); }
    bool isAttacking() const { return _attackCounter > 0; }
    void resetJumpState() { _jumpState = NO_JUMP; }
    int32_t getAttackCounter() const { return _attackCounter; }
    int32_t getShootCooldown() const { return _shootCooldown; }

    void attack();
    void prepareToShoot();
    void collisionAttack();
    void collisionHazardTiles();
    bool canBreakFloor() const;
    bool checkInteractionObjectCollision(const engine::Vec2& origin, const engine::Vec2& cell);
    void destroyBlock(const engine::Vec2& origin, const engine::Vec2& cell);
    void jumpFromObject();
    void restore();
    // The looks of a hit taken and of a lost level; the death holds until restore().
    void showHurt();
    void showDeath();

protected:
    Player();
    // What a clone takes over: everything its definition set.
    PlayerDef definition() const;
    // Step 2 of the frame step; true while an attack runs and the step must end.
    bool updateAttackCounter();
    void updateBullets();
    void landOnFloor(const engine::Rect& overlap);
    // Made at the figure's clone for a level, so that breaking a block builds nothing.
    void prepareBlockBlast();
    // A shot and the ground pound on its way down show the attack look.
    bool showsAttack() const override { return _shotLookFrames > 0 || (_jumpState == DIVE && !_onGround); }

    std::string _upgrade;
    std::string _additionalButton;
    ExtraActionEnum _extraAction = ExtraActionEnum::NONE;
    bool _canKillByJump = false;
    int32_t _hit = 0;
    int32_t _attackCounter = -10;
    int32_t _id = 0;
    int32_t _shootCooldown = 0;
    int32_t _shotLookFrames = 0;
    std::vector<Bullet*> _bulletsInStep;  // the bullets as updateBullets found them
    engine::RefPtr<Bullet> _blockBlast;  // what a broken block's blast hits with, used for every block
};
