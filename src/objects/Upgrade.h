#pragma once

#include <string>

#include "config/CharacterDefs.h"
#include "objects/GameObject.h"

// A collectible standing where the map placed it: a coin, an extra life, a figure change or the
// level's finish. The level scene carries out the effects.
class Upgrade : public GameObject {
public:
    static Upgrade* createWithSpriteFrameName(const std::string& frameName);
    static Upgrade* create(const UpgradeDef& def, const AnimationMap& animations);

    void update(float dt) override;
    Upgrade* clone(LevelContext* level) const override;
    void setObstacle(ObstacleStateEnum value) override;
    bool shootOrAttackCollision(GameObject* attacker) override;
    bool playerCollision() override;
    void wakeUp() override;
    void goToSleep() override;

    UpgradeActions getActions() const { return _actions; }

protected:
    Upgrade() = default;
    // Takes the upgrade out of play: it grows and fades away, then stays hidden and disabled.
    void collect();
    void playAudio() const;
    bool applyFigureChange();

    UpgradeActions _actions;
};
