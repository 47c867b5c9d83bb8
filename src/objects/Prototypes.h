#pragma once

#include <map>
#include <string>
#include <vector>

class Block;
class Bullet;
class Enemy;
class Player;
class Upgrade;

// One prototype object per character entry, made from the definitions GameConfig has read and
// cloned for every object a level places. Before it answers, the store makes the prototypes of
// the definitions read since it last looked, kind by kind in reading order, so a later entry of a
// name replaces the earlier one. Prototypes are retained here until the process ends.
class Prototypes {
public:
    static Prototypes& getInstance();
    // Makes the prototypes of the definitions read since the last look-up now. Making an enemy
    // draws from the game's random generator, so start-up calls it right after reading, where
    // the draws always fall.
    void catchUp();
    ~Prototypes();
    Prototypes(const Prototypes&) = delete;
    Prototypes& operator=(const Prototypes&) = delete;

    // The player prototype at that position of the file; throws std::out_of_range for an index
    // outside the list (callers check getPlayerCount first).
    Player* getPlayerObject(int index);
    int getPlayerCount();
    // The prototype stored under the name; an unknown name adds a null entry and returns null.
    Enemy* getEnemyObject(const std::string& name);
    Upgrade* getUpgradeObject(const std::string& name);
    Block* getBlockObject(const std::string& name);
    Bullet* getBulletObject(const std::string& name);
    bool isPlayerType(const std::string& name) const { return name == "player"; }
    bool isEnemyType(const std::string& name);
    bool isBlockType(const std::string& name);
    bool isUpgradeType(const std::string& name);

private:
    Prototypes();
    void releaseAll();

    template <typename T>
    struct Store {
        size_t made = 0;  // definitions of the kind already made into prototypes
        std::map<std::string, T*> byName;
    };
    Store<Bullet> _bullets;
    Store<Block> _blocks;
    Store<Enemy> _enemies;
    Store<Upgrade> _upgrades;
    size_t _playersMade = 0;
    std::vector<Player*> _players;
    int _generation;  // of the configuration the prototypes were made from
};
