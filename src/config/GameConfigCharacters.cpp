// Reading the character files of json/characters/ into GameConfig's prototype stores: one fully
// built prototype per entry, cloned later for every object a level places.
#include <optional>

#include "config/ContentIssues.h"
#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/assets/SpriteFrameCache.h"
#include "objects/AnimationHelper.h"
#include "objects/Block.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Upgrade.h"

namespace {

// What every character entry shares: its frames and the first frame it is created with.
struct CharacterEntry {
    std::string frame;
    AnimationHelper::AnimationMap animations;
    float xSpeed = 0;
    float ySpeed = 0;
    bool flipAnimationX = false;
};

// A flag is set only by the JSON value true: a value of another type reads as false (and is
// reported), whatever the key's value when it is absent.
bool readFlag(const JsonNode& entry, const std::string& key, bool whenAbsent) {
    const JsonNode value = entry.member(key);
    if (!value.exists()) return whenAbsent;
    return value.asBool().value_or(false);
}

AnimationHelper::FrameLists readFrameLists(const JsonNode& animations) {
    AnimationHelper::FrameLists lists;
    animations.forEachMember([&](const std::string& key, const JsonNode& list) {
        // A repeated key replaces the earlier list, as a repeated character name does.
        std::vector<std::string>& frames = lists[key];
        frames.clear();
        list.appendStrings(frames);
        for (const std::string& frame : frames) {
            if (!engine::SpriteFrameCache::getInstance().hasSpriteFrame(frame)) {
                list.report("sprite frame '" + frame + "' is not in the loaded sheets");
            }
        }
    });
    return lists;
}

// Null when the entry cannot be built: it needs a non-empty "idle_right" whose first frame is
// loaded, because that frame is what the character is created with.
std::optional<CharacterEntry> readEntry(const std::string& name, const JsonNode& entry) {
    if (!entry.expectObject() || !entry.require("animations")) return std::nullopt;
    const JsonNode animations = entry.member("animations");
    if (!animations.expectObject()) return std::nullopt;
    const AnimationHelper::FrameLists lists = readFrameLists(animations);
    const auto idle = lists.find("idle_right");
    if (idle == lists.end() || idle->second.empty()) {
        entry.report("has no \"idle_right\" frames; character skipped");
        return std::nullopt;
    }
    if (!engine::SpriteFrameCache::getInstance().hasSpriteFrame(idle->second.front())) {
        entry.report("first \"idle_right\" frame '" + idle->second.front() +
                     "' is not loaded; character skipped");
        return std::nullopt;
    }
    CharacterEntry character;
    character.frame = idle->second.front();
    character.animations = AnimationHelper::initAnimations(name, lists);
    character.xSpeed = static_cast<float>(entry.getNumber("x_speed", 0));
    character.ySpeed = static_cast<float>(entry.getNumber("y_speed", 0));
    character.flipAnimationX = readFlag(entry, "flip_animation_x", false);
    return character;
}

std::vector<std::string> readBulletTypes(const JsonNode& entry,
                                         const std::map<std::string, Bullet*>& bullets) {
    std::vector<std::string> names;
    const JsonNode list = entry.member("bullet_type");
    list.appendStrings(names);
    for (const std::string& name : names) {
        if (bullets.count(name) == 0)
            list.report("bullet type '" + name + "' is not in json/characters/bullet.json");
    }
    return names;
}

// Visits every entry of one character file that can be built.
template <typename Visit>
void forEachCharacter(const std::string& path, Visit visit) {
    JsonDocument document = GameConfig::parseJSON(path);
    document.root().forEachMember([&](const std::string& name, const JsonNode& entry) {
        if (std::optional<CharacterEntry> character = readEntry(name, entry)) visit(name, entry, *character);
    });
}

// Stores a prototype under its name for the whole run; a later entry of the same name wins.
template <typename T>
void store(std::map<std::string, T*>& map, const std::string& name, T* prototype) {
    if (prototype == nullptr) return;
    prototype->retain();
    T*& slot = map[name];
    if (slot != nullptr) slot->release();
    slot = prototype;
}

template <typename T>
void releaseAll(std::map<std::string, T*>& map) {
    for (auto& [name, prototype] : map) {
        if (prototype != nullptr) prototype->release();
    }
    map.clear();
}

UpgradeActions readActions(const JsonNode& action) {
    UpgradeActions actions;
    if (!action.exists() || !action.expectObject()) return actions;
    actions.life = action.getInt("life", 0);
    actions.money = action.getInt("money", 0);
    actions.playerId = action.getInt("player", -20);
    actions.gameover = readFlag(action, "gameover", false);
    actions.audio = action.getString("audio");
    return actions;
}

}  // namespace

void GameConfig::parseGameObjects() {
    parseWorldJSON();
    parseBulletJSON();
    parseBlockJSON();
    parsePlayerJSON();
    parseEnemyJSON();
    parseUpgradeJSON();
}

void GameConfig::parseBulletJSON() {
    forEachCharacter("json/characters/bullet.json", [&](const std::string& name, const JsonNode& entry,
                                                        const CharacterEntry& c) {
        store(bulletObjects, name,
              Bullet::create(c.frame, c.xSpeed, c.ySpeed, readFlag(entry, "rotation_animation", true),
                             entry.getInt("life_time", -1), c.flipAnimationX, entry.getString("audio"),
                             c.animations));
    });
}

void GameConfig::parseBlockJSON() {
    forEachCharacter("json/characters/block.json", [&](const std::string& name, const JsonNode& entry,
                                                       const CharacterEntry& c) {
        store(blockObjects, name,
              Block::create(c.frame, c.xSpeed, c.ySpeed, readFlag(entry, "can_attack", false),
                            readFlag(entry, "can_move", true), c.flipAnimationX, entry.getString("audio"),
                            c.animations));
    });
}

void GameConfig::parsePlayerJSON() {
    forEachCharacter("json/characters/player.json", [&](const std::string&, const JsonNode& entry,
                                                        const CharacterEntry& c) {
        Player* player = Player::create(
            c.frame, entry.getInt("id", 0), c.xSpeed, c.ySpeed, readFlag(entry, "can_kill_by_jump", false),
            entry.getString("additional_button"), readBulletTypes(entry, bulletObjects), c.flipAnimationX,
            entry.getString("upgrade"), c.animations);
        if (player == nullptr) return;
        player->retain();
        playerObjects.push_back(player);
    });
}

void GameConfig::parseEnemyJSON() {
    forEachCharacter("json/characters/enemy.json", [&](const std::string& name, const JsonNode& entry,
                                                       const CharacterEntry& c) {
        store(enemyObjects, name,
              Enemy::create(c.frame, c.xSpeed, c.ySpeed, entry.getInt("life", 1),
                            readBulletTypes(entry, bulletObjects), readFlag(entry, "gravity", false),
                            readFlag(entry, "can_fly", false), readFlag(entry, "can_attack", false),
                            readFlag(entry, "can_jump", false), readFlag(entry, "can_move", true),
                            c.flipAnimationX, entry.getString("audio"), c.animations));
    });
}

void GameConfig::parseUpgradeJSON() {
    forEachCharacter("json/characters/upgrade.json",
                     [&](const std::string& name, const JsonNode& entry, const CharacterEntry& c) {
                         store(upgradeObjects, name,
                               Upgrade::create(c.frame, readActions(entry.member("action")), c.animations));
                     });
}

GameConfig::~GameConfig() {
    // Prototypes live until the process ends; releasing them here keeps exit clean. Nodes only
    // touch the engine's never-destroyed director and dispatcher when they go.
    for (Player* player : playerObjects) player->release();
    releaseAll(enemyObjects);
    releaseAll(upgradeObjects);
    releaseAll(blockObjects);
    releaseAll(bulletObjects);
}
