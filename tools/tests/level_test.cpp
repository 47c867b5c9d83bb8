// Text maps to TMX: layer sizes, gids, and object corners as a reader computes them.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>

#include "Level.h"
#include "TempDir.h"

using namespace contentgen;

namespace {

const char* kTiles =
    "tileset tiles_t\npalette\n. clear\nk black\ng christi\nend\n"
    "frame top.png\n" "gggggggggggggggg\n" "kkkkkkkkkkkkkkkk\n" "................\n" "................\n"
    "................\n" "................\n" "................\n" "................\n" "................\n"
    "................\n" "................\n" "................\n" "................\n" "................\n"
    "................\n" "................\nend\n"
    "recolor top.png fill.png g:black\n"
    "recolor top.png brick.png g:white\n"
    "recolor top.png spike.png g:mandy\n";

const char* kMap =
    "tileset tiles_t\nlegend\n"
    "  G ground top.png fill.png\n  B destroy brick.png\n  ^ hazard spike.png\n"
    "  P object player\n  e object crawler\n  1 hint hint_walk\nend\nmap\n"
    "......1.\n"
    "...BB...\n"
    "P....e^.\n"
    "GGGGGGGG\n"
    "GGGG.GGG\n"
    "end\n";

std::vector<unsigned> csv(const tinyxml2::XMLElement* layer) {
    std::vector<unsigned> out;
    std::string text = layer->FirstChildElement("data")->GetText();
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    unsigned v;
    while (in >> v) out.push_back(v);
    return out;
}

}  // namespace

TEST(Level, TmxLayersHoldOneGidPerCellAndObjectsSitOnTheirCells) {
    TempDir dir;
    ArtLibrary art;
    art.readFile(dir.file("tiles.txt", kTiles));
    LevelMap map = readLevel(dir.file("level_9_9.map", kMap), art);
    for (int t : {32, 64, 128}) {
        SCOPED_TRACE(t);
        tinyxml2::XMLDocument doc;
        std::string xml = tmxDocument(map, t, 8, 4);
        ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        auto* root = doc.FirstChildElement("map");
        EXPECT_EQ(root->IntAttribute("width"), 8);
        EXPECT_EQ(root->IntAttribute("height"), 5);
        EXPECT_EQ(root->IntAttribute("tilewidth"), t);
        std::map<std::string, std::vector<unsigned>> layers;
        for (auto* l = root->FirstChildElement("layer"); l; l = l->NextSiblingElement("layer")) {
            EXPECT_STREQ(l->FirstChildElement("data")->Attribute("encoding"), "csv");
            layers[l->Attribute("name")] = csv(l);
        }
        for (const char* name : {"tileLayer", "hazardLayer", "decoLayer"}) ASSERT_EQ(layers[name].size(), 40u) << name;
        const auto& solid = layers["tileLayer"];
        EXPECT_EQ(solid[3 * 8 + 0], 1u);  // ground with sky above: the top tile
        EXPECT_EQ(solid[4 * 8 + 0], 2u);  // ground under ground: the fill tile
        EXPECT_EQ(solid[4 * 8 + 4], 0u);
        EXPECT_EQ(solid[1 * 8 + 3], 3u);  // breakable bricks are solid
        EXPECT_EQ(layers["hazardLayer"][2 * 8 + 6], 4u);
        EXPECT_EQ(solid[2 * 8 + 6], 0u);  // hazards are not solid

        // Bottom-left corner of each object with y up, as the game's reader gives it.
        const int mapHeight = 5 * t;
        std::map<std::string, std::vector<std::pair<int, int>>> corners;
        for (auto* g = root->FirstChildElement("objectgroup"); g; g = g->NextSiblingElement("objectgroup"))
            for (auto* o = g->FirstChildElement("object"); o; o = o->NextSiblingElement("object"))
                corners[std::string(g->Attribute("name")) + "/" + o->Attribute("name")].push_back(
                    {o->IntAttribute("x"), mapHeight - o->IntAttribute("y") - o->IntAttribute("height")});
        using P = std::vector<std::pair<int, int>>;
        EXPECT_EQ(corners["gameObjects/player"], (P{{0, 2 * t}}));  // stands on the ground (row 3)
        EXPECT_EQ(corners["gameObjects/crawler"], (P{{5 * t, 2 * t}}));
        EXPECT_EQ(corners["infoObjects/hint_walk"], (P{{6 * t, 4 * t}}));
        // Interaction objects must sit exactly on the bottom-left corner of the brick cells.
        EXPECT_EQ(corners["interactionObjects/destroy"], (P{{3 * t, 3 * t}, {4 * t, 3 * t}}));
    }
}

TEST(Level, MistakesNameTheFileAndLine) {
    TempDir dir;
    ArtLibrary art;
    art.readFile(dir.file("tiles.txt", kTiles));
    struct Case {
        const char* map;
        const char* message;
    } cases[] = {
        {"tileset tiles_t\nlegend\n  G solid top.png\nend\nmap\nGG\nG\nend\n", "bad.map:7: row is 1 cells wide"},
        {"tileset tiles_t\nlegend\n  G solid top.png\nend\nmap\nGx\nend\n", "bad.map:6: character 'x' has no legend"},
        {"tileset tiles_t\nlegend\n  G solid nope.png\nend\nmap\nG\nend\n", "bad.map:3: tile 'nope.png' is not in"},
        {"tileset tiles_t\nlegend\n  G ground top.png\nend\nmap\nG\nend\n", "bad.map:3: ground takes 2"},
        // A misspelt variant is an error even on a map too small for it ever to be picked.
        {"tileset tiles_t\nlegend\n  G ground top.png,tpo.png fill.png\nend\nmap\nG\nend\n",
         "bad.map:3: tile 'tpo.png' is not in"},
    };
    for (const auto& c : cases) {
        std::string path = dir.file("bad.map", c.map);
        try {
            readLevel(path, art);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
