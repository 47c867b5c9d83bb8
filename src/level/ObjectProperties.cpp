/*
 * Turns the custom properties of an object in a level map into a Placement and a list of readable
 * problems. allowedFor asks the shared Prototypes what a character can do, and readPlacement
 * checks every property against that answer, skipping the keys the map reader adds itself. A bad
 * value adds a problem and leaves its Placement field at the default, so reading goes on to the
 * end. The remaining functions report properties that nothing reads and choose between an object's
 * own fields for its character or hint key.
 */
#include "level/ObjectProperties.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "objects/Block.h"
#include "objects/Enemy.h"
#include "objects/Prototypes.h"

namespace {

// What the map reader sets on every object; the rest are the map's own properties.
const std::set<std::string>& readerKeys() {
    static const std::set<std::string> keys = {"x",    "y",    "width", "height", "rotation", "id",
                                               "name", "type", "class", "gid",    "points"};
    return keys;
}

// What one character accepts. With everything off, as for a name the prototypes don't know,
// readPlacement reports each custom property as meaningless.
struct Allowed {
    // Either empty or exactly two words: readPlacement indexes entries 0 and 1 once it is not
    // empty.
    std::vector<std::string> directions;  // empty: no direction
    bool range = false;
    bool delay = false;
    bool delayMayBeZero = false;
    bool secret = false;
};

Allowed allowedFor(const std::string& name) {
    Prototypes& prototypes = Prototypes::getInstance();
    Allowed a;
    // Asked on its own, before the enemy and block branches, so an early return still carries it.
    a.secret = prototypes.isUpgradeType(name);
    if (prototypes.isEnemyType(name)) {
        const Enemy* enemy = prototypes.getEnemyObject(name);
        if (enemy != nullptr && enemy->getCanMove()) a.directions = {"left", "right"};
        a.delay = enemy != nullptr && !enemy->getBulletTypes().empty();
    } else if (prototypes.isBlockType(name)) {
        const Block* block = prototypes.getBlockObject(name);
        if (block == nullptr) return a;
        a.range = true;
        // A block that attacks gets range and delay but no direction; the others get a direction
        // by whether they have sideways speed.
        if (block->getCanAttack()) {
            a.delay = a.delayMayBeZero = true;
        } else if (block->getXSpeed() > 0) {
            a.directions = {"left", "right"};
        } else {
            a.directions = {"up", "down"};
        }
    }
    return a;
}

// The whole text must be a number: "1.5" passes, while "1.5s", " 2" and "" fail. On failure value
// may already hold the part that was read, so use it on true alone.
bool readNumber(const std::string& text, float& value) {
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && next == end;
}

std::string listOf(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values) out += (out.empty() ? "" : " or ") + v;
    return out;
}

}  // namespace

PlacementReading readPlacement(const engine::ValueMap& object, const std::string& name) {
    PlacementReading r;
    const Allowed allowed = allowedFor(name);
    for (const auto& [key, value] : object) {
        if (readerKeys().count(key) != 0) continue;
        const std::string& text = value;
        const std::string said = "property \"" + key + "\" \"" + text + "\": ";
        float number = 0;
        // Key and permission are tested together, so a known key on a character that can't use it
        // falls through to the last branch and is reported there. "up" matches neither assignment
        // below and keeps the default.
        if (key == "direction" && !allowed.directions.empty()) {
            if (text != allowed.directions[0] && text != allowed.directions[1])
                r.problems.push_back(said + "a " + name + " goes " + listOf(allowed.directions));
            else if (text == "down")
                r.placement.startsDown = true;
            else if (text != "up")
                r.placement.facesRight = text == "right";
        } else if (key == "range" && allowed.range) {
            if (readNumber(text, number) && number > 0)
                r.placement.range = number;
            else
                r.problems.push_back(said + "the range is a number of tiles above 0");
        } else if (key == "delay" && allowed.delay) {
            if (readNumber(text, number) && (number > 0 || (allowed.delayMayBeZero && number == 0)))
                r.placement.delay = number;
            else
                r.problems.push_back(said + "the delay is a number of seconds above 0");
        } else if (key == "secret" && allowed.secret) {
            // Play is the same either way; the level only counts what was found.
            if (text != "true" && text != "false")
                r.problems.push_back(said + "a secret is true or false");
            else
                r.placement.secret = text == "true";
        } else {
            r.problems.push_back("property \"" + key + "\" means nothing for a " + name + "; it is ignored");
        }
    }
    return r;
}

std::vector<std::string> unreadProperties(const engine::ValueMap& object,
                                          const std::vector<std::string>& read) {
    std::vector<std::string> out;
    // Matching is exact and case-sensitive, so "Key" is reported even when "key" is read.
    for (const auto& [key, value] : object)
        if (readerKeys().count(key) == 0 && std::find(read.begin(), read.end(), key) == read.end())
            out.push_back("property \"" + key + "\" means nothing here; it is ignored");
    return out;
}

std::string objectCharacter(const engine::ValueMap& object) {
    const std::string type = engine::valueAsString(object, "type");
    return type.empty() ? engine::valueAsString(object, "name") : type;
}

std::string hintKey(const engine::ValueMap& object) {
    const std::string key = engine::valueAsString(object, "key");
    return key.empty() ? engine::valueAsString(object, "name") : key;
}
