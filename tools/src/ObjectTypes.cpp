/*
 * Collects one type per character from the JSON files of the players, upgrades, enemies and
 * blocks, adds the start, the hint and the interactions by hand, and writes the result as XML. The
 * icon list and the collected types must agree both ways: a placed type without an icon and an
 * icon without a type each throw, so no partial document is returned. The output follows the icon
 * order, with the interactions last.
 */
#include "ObjectTypes.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Icons.h"
#include "Text.h"

namespace contentgen {
namespace {

struct Property {
    const char* name;
    const char* type;
    std::string value;
    // Null leaves the propertytype attribute out of the XML.
    const char* customType = nullptr;
};

struct ObjectType {
    const char* color;
    std::vector<Property> properties;
    bool placed = true;  // a map places it by its own icon (the figures share the player's)
};

// A missing key or a value that is not a number counts as 0; v must be a JSON object.
double number(const rapidjson::Value& v, const char* key) {
    auto m = v.FindMember(key);
    return m != v.MemberEnd() && m->value.IsNumber() ? m->value.GetDouble() : 0;
}

bool flag(const rapidjson::Value& v, const char* key, bool fallback) {
    auto m = v.FindMember(key);
    return m != v.MemberEnd() && m->value.IsBool() ? m->value.GetBool() : fallback;
}

// Stream formatting drops trailing zeros, so 150.0 becomes "150" and 37.5 stays "37.5".
std::string decimal(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// The game's defaults: a mover turns after 150 frames at speed / 400 tiles a frame, a crusher
// drops when the player is within 2 tiles, a shooter waits 5 to 5.8 seconds between volleys.
std::map<std::string, ObjectType> characterTypes(const std::string& jsonDir) {
    std::map<std::string, ObjectType> types;
    // A missing file or one whose root is not an object adds nothing. The types share one map, so
    // a name that turns up again in a later kind replaces the earlier entry.
    auto each = [&](const char* kind, auto&& add) {
        const std::string file = jsonDir + "/characters/" + kind + ".json";
        if (!std::filesystem::exists(file)) return;
        rapidjson::Document doc;
        const std::string text = readFile(file);
        doc.Parse(text.c_str(), text.size());
        if (!doc.IsObject()) return;
        for (auto& m : doc.GetObject())
            if (m.value.IsObject()) types[m.name.GetString()] = add(m.value);
    };
    each("player", [](const rapidjson::Value&) { return ObjectType{"#ff6abe30", {}, false}; });
    each("upgrade", [](const rapidjson::Value&) { return ObjectType{"#fffbf236", {}}; });
    // An enemy can move unless its file says otherwise, and gets a delay only if its bullet list
    // has entries.
    each("enemy", [](const rapidjson::Value& v) {
        ObjectType t{"#ffd95763", {}};
        if (flag(v, "can_move", true)) t.properties.push_back({"direction", "string", "left", "Direction"});
        auto bullets = v.FindMember("bullet_type");
        if (bullets != v.MemberEnd() && bullets->value.IsArray() && !bullets->value.Empty())
            t.properties.push_back({"delay", "float", "5"});
        return t;
    });
    each("block", [](const rapidjson::Value& v) {
        ObjectType t{"#ff9badb7", {}};
        const double x = number(v, "x_speed"), y = number(v, "y_speed");
        if (flag(v, "can_attack", false)) {
            t.properties = {{"range", "float", "2"}, {"delay", "float", "0"}};
        } else {
            // A positive x_speed decides both direction and range; otherwise y_speed gives the
            // range. An x_speed of 100 gives "left" and 150 * 100 / 400 = 37.5 tiles.
            t.properties = {{"direction", "string", x > 0 ? "left" : "up", "Direction"},
                            {"range", "float", decimal(150 * (x > 0 ? x : y) / 400)}};
        }
        return t;
    });
    return types;
}

}  // namespace

std::string objectTypesDocument(const std::vector<std::string>& icons, const std::string& jsonDir) {
    auto types = characterTypes(jsonDir);
    // Replaces a figure called "player" if the files have one. Unlike the figures this entry
    // counts as placed, so it needs an icon.
    types["player"] = {"#ff6abe30", {}};  // the start, whichever figure plays
    types[kHintIcon] = {"#ff5b6ee1", {{"key", "string", ""}}};
    for (const char* interaction : {"destroy", "jump", "climb"})
        types[interaction] = {"#ff76428a", {}, false};
    // Figures and interactions are exempt, as they are not placed by an icon of their own.
    for (const auto& [name, type] : types)
        if (type.placed && std::find(icons.begin(), icons.end(), name) == icons.end())
            throw std::runtime_error("content/levels/characters.txt: '" + name +
                                     "' has no icon; add it at the end of the list");
    std::vector<std::string> names = icons;
    names.insert(names.end(), {"destroy", "jump", "climb"});
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objecttypes>\n";
    for (const auto& name : names) {
        // Only listed names are looked up, so figures without an icon never reach the document.
        auto t = types.find(name);
        if (t == types.end())
            throw std::runtime_error("content/levels/characters.txt: '" + name + "' is no character of " +
                                     jsonDir + "/characters/");
        o << " <objecttype name=\"" << name << "\" color=\"" << t->second.color << "\"";
        if (t->second.properties.empty()) {
            o << "/>\n";
            continue;
        }
        o << ">\n";
        for (const auto& p : t->second.properties) {
            o << "  <property name=\"" << p.name << "\" type=\"" << p.type << "\"";
            if (p.customType) o << " propertytype=\"" << p.customType << "\"";
            o << " default=\"" << p.value << "\"/>\n";
        }
        o << " </objecttype>\n";
    }
    o << "</objecttypes>\n";
    return o.str();
}

}  // namespace contentgen
