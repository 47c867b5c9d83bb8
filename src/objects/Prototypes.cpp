#include "objects/Prototypes.h"

#include <stdexcept>

#include "config/GameConfig.h"
#include "objects/AnimationHelper.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Upgrade.h"

namespace {

template <typename T>
void releaseMap(std::map<std::string, T*>& map) {
    for (auto& [name, prototype] : map) {
        if (prototype != nullptr) prototype->release();
    }
    map.clear();
}

// Makes and stores the prototypes of defs[made...]; a prototype that cannot be made leaves the
// name as it was.
template <typename T, typename Def>
void makeNew(std::map<std::string, T*>& map, size_t& made, const std::vector<Def>& defs) {
    for (; made < defs.size(); ++made) {
        const Def& def = defs[made];
        T* prototype = T::create(def, AnimationHelper::initAnimations(def.name, def.frames, def.frameSeconds));
        if (prototype == nullptr) continue;
        prototype->retain();
        T*& slot = map[def.name];
        if (slot != nullptr) slot->release();
        slot = prototype;
    }
}

}  // namespace

Prototypes& Prototypes::getInstance() {
    static Prototypes instance;
    return instance;
}

// The configuration is made first so that it outlives the prototypes made from it.
Prototypes::Prototypes() : _generation(GameConfig::getInstance().getGeneration()) {}

// Releasing them keeps exit clean. Nodes only touch the engine's never-destroyed director and
// dispatcher when they go.
Prototypes::~Prototypes() { releaseAll(); }

void Prototypes::releaseAll() {
    for (Player* player : _players) player->release();
    _players.clear();
    _playersMade = 0;
    releaseMap(_enemies.byName);
    releaseMap(_upgrades.byName);
    releaseMap(_blocks.byName);
    releaseMap(_bullets.byName);
    _bullets.made = _blocks.made = _enemies.made = _upgrades.made = 0;
}

void Prototypes::catchUp() {
    const GameConfig& config = GameConfig::getInstance();
    if (config.getGeneration() != _generation) {
        // A configuration made afresh (tests start cases so) starts its prototypes afresh.
        releaseAll();
        _generation = config.getGeneration();
    }
    // The kinds in the order the files are read: animations of one name registered by two kinds
    // end up as the later kind's, as when each file made its prototypes while it was read.
    makeNew(_bullets.byName, _bullets.made, config.getBulletDefs());
    makeNew(_blocks.byName, _blocks.made, config.getBlockDefs());
    const std::vector<PlayerDef>& players = config.getPlayerDefs();
    for (; _playersMade < players.size(); ++_playersMade) {
        const PlayerDef& def = players[_playersMade];
        Player* player = Player::create(def, AnimationHelper::initAnimations(def.name, def.frames, def.frameSeconds));
        if (player == nullptr) continue;
        player->retain();
        _players.push_back(player);
    }
    makeNew(_enemies.byName, _enemies.made, config.getEnemyDefs());
    makeNew(_upgrades.byName, _upgrades.made, config.getUpgradeDefs());
}

Player* Prototypes::getPlayerObject(int index) {
    catchUp();
    if (index < 0 || static_cast<size_t>(index) >= _players.size()) {
        throw std::out_of_range("player prototype index " + std::to_string(index));
    }
    return _players[static_cast<size_t>(index)];
}

int Prototypes::getPlayerCount() {
    catchUp();
    return static_cast<int>(_players.size());
}

Enemy* Prototypes::getEnemyObject(const std::string& name) {
    catchUp();
    return _enemies.byName[name];
}

Upgrade* Prototypes::getUpgradeObject(const std::string& name) {
    catchUp();
    return _upgrades.byName[name];
}

Block* Prototypes::getBlockObject(const std::string& name) {
    catchUp();
    return _blocks.byName[name];
}

Bullet* Prototypes::getBulletObject(const std::string& name) {
    catchUp();
    return _bullets.byName[name];
}

bool Prototypes::isEnemyType(const std::string& name) {
    catchUp();
    return _enemies.byName.count(name) > 0;
}

bool Prototypes::isBlockType(const std::string& name) {
    catchUp();
    return _blocks.byName.count(name) > 0;
}

bool Prototypes::isUpgradeType(const std::string& name) {
    catchUp();
    return _upgrades.byName.count(name) > 0;
}
