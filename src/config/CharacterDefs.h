#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The entries of the character files (json/characters/), as read: plain values with the defaults
// of an absent key. The game objects are made from them on the objects side (Prototypes).

// Sprite-frame names by animation key ("idle_right", "walk_left", ...), in play order.
using FrameLists = std::map<std::string, std::vector<std::string>>;
// Seconds each frame shows, by animation key; keys without an entry take the default.
using FrameSeconds = std::map<std::string, float>;

// What every character entry shares.
struct CharacterDef {
    std::string name;   // the member name: the animations' prefix and the name levels place
    std::string frame;  // the first "idle_right" frame, which the character is created with
    FrameLists frames;
    FrameSeconds frameSeconds;
    float xSpeed = 0;
    float ySpeed = 0;
    bool flipAnimationX = false;
};

struct BulletDef : CharacterDef {
    bool rotation = true;
    int32_t lifeTime = -1;
    std::string audio;
};

struct BlockDef : CharacterDef {
    bool canAttack = false;
    bool canMove = true;
    std::string audio;
};

struct PlayerDef : CharacterDef {
    int32_t id = 0;
    std::vector<std::string> bulletTypes;
    bool canKillByJump = false;
    std::string additionalButton;
    std::string upgrade;
};

struct EnemyDef : CharacterDef {
    int32_t life = 1;
    std::vector<std::string> bulletTypes;
    bool gravity = false;
    bool canFly = false;
    bool canAttack = false;
    bool canJump = false;
    bool canMove = true;
    std::string audio;
};

// The effects of one upgrade kind. Only the first that applies counts: life, money, finish,
// figure.
struct UpgradeActions {
    int32_t life = 0;
    int32_t money = 0;
    int32_t playerId = -20;  // the value of an absent "player"; 0 or below changes nothing
    bool gameover = false;
    std::string audio;
};

struct UpgradeDef : CharacterDef {
    UpgradeActions actions;
};
