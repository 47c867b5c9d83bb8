// Reading the character files of json/characters/ into definition records, one per entry, in file
// order. The game objects are made from them by the objects' prototype store.
#include <algorithm>

#include "config/ContentIssues.h"
#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/assets/SpriteFrameCache.h"

namespace {

// A flag is set only by the JSON value true: a value of another type reads as false (and is
// reported), whatever the key's value when it is absent.
bool readFlag(const JsonNode& entry, const std::string& key, bool whenAbsent) {
    const JsonNode value = entry.member(key);
    if (!value.exists()) return whenAbsent;
    return value.asBool().value_or(false);
}

FrameLists readFrameLists(const JsonNode& animations) {
    FrameLists lists;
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

// How long each frame of an animation shows; an entry that is no positive number is reported and
// the animation keeps the default.
FrameSeconds readFrameSeconds(const JsonNode& entry) {
    FrameSeconds seconds;
    const JsonNode times = entry.member("frame_seconds");
    if (!times.exists()) return seconds;
    times.forEachMember([&](const std::string& key, const JsonNode& value) {
        const std::optional<double> number = value.asNumber();
        if (number && *number > 0) {
            seconds[key] = static_cast<float>(*number);
        } else if (number) {
            value.report("is no positive number of seconds; the default is kept");
        }
    });
    return seconds;
}

// False when the entry cannot be built: it needs a non-empty "idle_right" whose first frame is
// loaded, because that frame is what the character is created with.
bool readCommon(const std::string& name, const JsonNode& entry, CharacterDef& def) {
    if (!entry.expectObject() || !entry.require("animations")) return false;
    const JsonNode animations = entry.member("animations");
    if (!animations.expectObject()) return false;
    FrameLists lists = readFrameLists(animations);
    const auto idle = lists.find("idle_right");
    if (idle == lists.end() || idle->second.empty()) {
        entry.report("has no \"idle_right\" frames; character skipped");
        return false;
    }
    if (!engine::SpriteFrameCache::getInstance().hasSpriteFrame(idle->second.front())) {
        entry.report("first \"idle_right\" frame '" + idle->second.front() +
                     "' is not loaded; character skipped");
        return false;
    }
    def.name = name;
    def.frame = idle->second.front();
    def.frames = std::move(lists);
    def.frameSeconds = readFrameSeconds(entry);
    def.xSpeed = static_cast<float>(entry.getNumber("x_speed", 0));
    def.ySpeed = static_cast<float>(entry.getNumber("y_speed", 0));
    def.flipAnimationX = readFlag(entry, "flip_animation_x", false);
    return true;
}

std::vector<std::string> readBulletTypes(const JsonNode& entry, const std::vector<BulletDef>& bullets) {
    std::vector<std::string> names;
    const JsonNode list = entry.member("bullet_type");
    list.appendStrings(names);
    for (const std::string& name : names) {
        const bool known = std::any_of(bullets.begin(), bullets.end(),
                                       [&](const BulletDef& bullet) { return bullet.name == name; });
        if (!known) list.report("bullet type '" + name + "' is not in json/characters/bullet.json");
    }
    return names;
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

// Appends a definition of every entry of one character file that can be built; `readKind` reads
// the kind's own keys.
template <typename Def, typename ReadKind>
void readCharacters(const std::string& path, std::vector<Def>& defs, ReadKind readKind) {
    JsonDocument document = GameConfig::parseJSON(path);
    document.root().forEachMember([&](const std::string& name, const JsonNode& entry) {
        Def def;
        if (!readCommon(name, entry, def)) return;
        readKind(entry, def);
        defs.push_back(std::move(def));
    });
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
    readCharacters("json/characters/bullet.json", _bulletDefs, [](const JsonNode& entry, BulletDef& def) {
        def.rotation = readFlag(entry, "rotation_animation", true);
        def.lifeTime = entry.getInt("life_time", -1);
        def.audio = entry.getString("audio");
    });
}

void GameConfig::parseBlockJSON() {
    readCharacters("json/characters/block.json", _blockDefs, [](const JsonNode& entry, BlockDef& def) {
        def.canAttack = readFlag(entry, "can_attack", false);
        def.canMove = readFlag(entry, "can_move", true);
        def.audio = entry.getString("audio");
    });
}

void GameConfig::parsePlayerJSON() {
    readCharacters("json/characters/player.json", _playerDefs, [&](const JsonNode& entry, PlayerDef& def) {
        def.id = entry.getInt("id", 0);
        def.canKillByJump = readFlag(entry, "can_kill_by_jump", false);
        def.additionalButton = entry.getString("additional_button");
        def.bulletTypes = readBulletTypes(entry, _bulletDefs);
        def.upgrade = entry.getString("upgrade");
    });
}

void GameConfig::parseEnemyJSON() {
    readCharacters("json/characters/enemy.json", _enemyDefs, [&](const JsonNode& entry, EnemyDef& def) {
        def.life = entry.getInt("life", 1);
        def.bulletTypes = readBulletTypes(entry, _bulletDefs);
        def.gravity = readFlag(entry, "gravity", false);
        def.canFly = readFlag(entry, "can_fly", false);
        def.canAttack = readFlag(entry, "can_attack", false);
        def.canJump = readFlag(entry, "can_jump", false);
        def.canMove = readFlag(entry, "can_move", true);
        def.audio = entry.getString("audio");
    });
}

void GameConfig::parseUpgradeJSON() {
    readCharacters("json/characters/upgrade.json", _upgradeDefs, [](const JsonNode& entry, UpgradeDef& def) {
        def.actions = readActions(entry.member("action"));
    });
}
