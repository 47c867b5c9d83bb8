// The character icons: their tile ids, and every placeable character has one.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "Icons.h"
#include "ObjectTypes.h"
#include "TempDir.h"

using namespace contentgen;

namespace {

// Two tests write small text and JSON sources into a TempDir, parse the XML that comes back with
// tinyxml2 and compare it with literals. The first follows a list of names into a tile set, the
// second the enemy and block JSON into object types with default properties. Each ends with a
// mistake that must throw a std::runtime_error carrying a given message.
const char* kEnemies =
    R"({"crawler": {"x_speed": 3}, "spitter": {"can_move": false, "bullet_type": ["seed"]}})";
const char* kBlocks =
    R"({"saw": {"x_speed": 6}, "spikeball": {"y_speed": 3}, "crusher": {"can_attack": true}})";

}  // namespace

TEST(Icons, EachTileIsTypedWithItsCharacterInListOrder) {
    TempDir dir;
    auto names = readIconList(dir.file("characters.txt", "# ids for good\nplayer\nsaw\nhint\n"));
    ASSERT_EQ(names, (std::vector<std::string>{"player", "saw", "hint"}));
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(iconsTileset(names).c_str()), tinyxml2::XML_SUCCESS);
    std::vector<std::pair<int, std::string>> tiles;
    for (auto* t = doc.RootElement()->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile"))
        tiles.push_back({t->IntAttribute("id"), t->Attribute("type")});
    EXPECT_EQ(tiles, (std::vector<std::pair<int, std::string>>{{0, "player"}, {1, "saw"}, {2, "hint"}}));

    try {
        readIconList(dir.file("twice.txt", "player\nsaw\nsaw\n"));
        ADD_FAILURE() << "a name listed twice";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("twice.txt:3: 'saw' is listed twice"), std::string::npos)
            << e.what();
    }
}

TEST(Icons, ObjectTypesOfferWhatTheGameReadsAndEveryCharacterNeedsAnIcon) {
    TempDir dir;
    dir.file("json/characters/enemy.json", kEnemies);
    dir.file("json/characters/block.json", kBlocks);
    const std::vector<std::string> all = {"player",    "crawler", "spitter", "saw",
                                          "spikeball", "crusher", "hint"};
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(objectTypesDocument(all, dir.path() + "/json").c_str()), tinyxml2::XML_SUCCESS);
    std::map<std::string, std::string> offered;
    // Joins each type's properties in document order. A type without properties never enters the
    // map, so player is absent from the expected list.
    for (auto* t = doc.RootElement()->FirstChildElement("objecttype"); t;
         t = t->NextSiblingElement("objecttype"))
        for (auto* p = t->FirstChildElement("property"); p; p = p->NextSiblingElement("property"))
            offered[t->Attribute("name")] +=
                std::string(p->Attribute("name")) + "=" + p->Attribute("default") + " ";
    // Range follows speed: saw at 6 gets 2.25, spikeball at 3 gets half of that, 1.125. An x_speed
    // gives a sideways direction, a y_speed an upward one.
    EXPECT_EQ(offered, (std::map<std::string, std::string>{
                           {"crawler", "direction=left "},
                           {"spitter", "delay=5 "},
                           {"saw", "direction=left range=2.25 "},
                           {"spikeball", "direction=up range=1.125 "},
                           {"crusher", "range=2 delay=0 "},
                           {"hint", "key= "},
                       }));

    try {
        // The JSON and the names are those accepted above, less spitter, so only its missing icon
        // can cause the throw.
        objectTypesDocument({"player", "crawler", "saw", "spikeball", "crusher", "hint"},
                            dir.path() + "/json");
        ADD_FAILURE() << "spitter has no icon";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'spitter' has no icon"), std::string::npos) << e.what();
    }
}
