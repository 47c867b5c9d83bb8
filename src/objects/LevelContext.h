#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "objects/ObjectSnapshot.h"

namespace engine {
class Node;
class TileMap;
}  // namespace engine
class GameObject;
class Player;

// What an object sees of the level it plays in: the player, the map, the other objects and the
// rules it asks the level to carry out. The running level implements it; objects keep a pointer
// that may be null (a prototype, or a figure shown in a menu), so they check before use.
class LevelContext {
public:
    virtual Player* getPlayer() const = 0;
    virtual engine::TileMap* getTileMap() const = 0;
    virtual engine::Vec2 getPlayerPosition() const = 0;
    // The level's objects, each retained while the snapshot lives, so removals during a loop are safe.
    virtual ObjectSnapshot getGameObjectVector() const = 0;

    virtual void playerHitByEnemyCallback() = 0;
    virtual void playerLost() = 0;
    virtual void destroyGameObject(GameObject* object) = 0;
    virtual void disableGameobject(bool disabled, GameObject* object) = 0;
    virtual void explodeGameObject(GameObject* object) = 0;
    virtual void showCrashCloud() = 0;
    virtual void increaseMoney() = 0;
    virtual void increaseLife() = 0;
    virtual void upgradePlayer(int figure) = 0;
    virtual void gameOverCallback(bool won) = 0;

protected:
    ~LevelContext() = default;
};
