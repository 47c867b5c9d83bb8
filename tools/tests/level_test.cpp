// Level sources (Tiled maps at 32 pixels a tile) to the game's TMX at every resolution.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <sstream>

#include "Level.h"
#include "TempDir.h"

using namespace contentgen;

namespace {

// Reads a small Tiled map with readLevel, writes it with tmxDocument at three scales and parses
// the result. The first test divides positions and sizes by the scale, so one list of expected
// objects serves every resolution. The second builds faulty maps from the same pieces and checks
// the error texts. The literals lean on each other: the gids in the layers and objects depend on
// the tile order here, on the first gids in sourceMap and on the order of kIcons, so a change to
// one usually means changing the others.
const char* kTiles =
    "tileset tiles_t\npalette\n. clear\nk black\ng christi\nend\n"
    "frame top.png\n"
    "gggggggggggggggg\n"
    "kkkkkkkkkkkkkkkk\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\nend\n"
    "recolor top.png fill.png g:black\n"
    "recolor top.png brick.png g:white\n"
    "recolor top.png spike.png g:mandy\n";

// As Tiled writes it: a 6 x 3 map, ground, a brick, a spike, the player, a hint and a
// breakable brick's interaction object; the tile set external.
std::string sourceMap(const std::string& layers, const std::string& objects) {
    // The art's tiles count from gid 1 and the icons from gid 9; with four tiles, gids 5 to 8
    // belong to nothing. The nextobjectid of 9 is already taken by an object in kObjects, so the
    // 10 expected in the output has to come from the ids themselves and cannot be copied from
    // here.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" "
           "width=\"6\" height=\"3\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"7\" "
           "nextobjectid=\"9\">\n"
           " <tileset firstgid=\"1\" source=\"../tiled/tiles_t.tsx\"/>\n"
           " <tileset firstgid=\"9\" source=\"../tiled/characters.tsx\"/>\n" +
           layers + objects + "</map>\n";
}

// Gid 3 in the first row is the brick and gid 4 in the hazard layer the spike. The last cell,
// 2147483650, is 2147483648 + 2: tile 2 with Tiled's horizontal flip flag in the top bit. There is
// no decoLayer, so the output has to supply it.
const char* kLayers =
    " <layer id=\"2\" name=\"tileLayer\" width=\"6\" height=\"3\">\n  <data encoding=\"csv\">\n"
    "0,0,0,3,0,0,\n0,0,0,0,0,0,\n1,1,1,1,2,2147483650\n</data>\n </layer>\n"
    " <layer id=\"3\" name=\"hazardLayer\" width=\"6\" height=\"3\">\n  <data encoding=\"csv\">\n"
    "0,0,0,0,0,0,\n0,0,4,0,0,0,\n0,0,0,0,0,0\n</data>\n </layer>\n";

// The ids are out of order so that the highest is neither first nor last. Object 7 has only a gid,
// object 3 a name and a type but no gid, and object 4 a type that disagrees with its icon, gid 10
// being the crawler. Of the two hints, one has its text key as a property, the other as its name.
const char* kObjects =
    " <objectgroup id=\"4\" name=\"gameObjects\">\n"
    "  <object id=\"7\" gid=\"9\" x=\"0\" y=\"64\" width=\"32\" height=\"32\"/>\n"
    "  <object id=\"3\" name=\"spare\" type=\"crawler\" x=\"40.5\" y=\"32\" width=\"32\" height=\"32\"/>\n"
    "  <object id=\"4\" type=\"saw\" gid=\"10\" x=\"64\" y=\"64\" width=\"32\" height=\"32\">\n"
    "   <properties>\n    <property name=\"range\" type=\"float\" value=\"1.5\"/>\n   </properties>\n"
    "  </object>\n"
    " </objectgroup>\n"
    " <objectgroup id=\"5\" name=\"infoObjects\">\n"
    "  <object id=\"8\" gid=\"11\" x=\"64\" y=\"32\" width=\"32\" height=\"32\">\n"
    "   <properties>\n    <property name=\"key\" value=\"hint_walk\"/>\n   </properties>\n"
    "  </object>\n"
    "  <object id=\"9\" name=\"hint_jump\" x=\"96\" y=\"0\" width=\"32\" height=\"32\"/>\n"
    " </objectgroup>\n"
    " <objectgroup id=\"6\" name=\"interactionObjects\">\n"
    "  <object id=\"2\" name=\"destroy\" type=\"destroy\" x=\"96\" y=\"0\" width=\"32\" height=\"32\"/>\n"
    " </objectgroup>\n";

// The position gives the gid, counted from 9: player is 9, crawler 10 and hint 11. Gid 12 is
// therefore the first past the icons, which the error cases use.
const std::vector<std::string> kIcons = {"player", "crawler", "hint"};

// Reads a layer's cells row by row. Commas become spaces because stream extraction skips white
// space, line breaks included. The values must stay unsigned: a flipped gid such as 2147483650
// does not fit a 32-bit int, and extraction would fail there and end the list early.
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

TEST(Level, EveryResolutionScalesTheSourceAndKeepsItsTilesAndObjects) {
    TempDir dir;
    ArtLibrary art;
    art.readFile(dir.file("tiles.txt", kTiles));
    // The test writes neither of the .tsx files the map refers to; the tiles come from the art and
    // the icon names from kIcons.
    LevelMap map = readLevel(dir.file("levels/level_9_9.tmx", sourceMap(kLayers, kObjects)), art, kIcons);
    // The map is read once and written three times, with tiles of 32, 64 and 128 pixels. Cell
    // counts and gids must stay the same while pixel sizes grow.
    for (int factor : {1, 2, 4}) {
        const int t = 32 * factor;
        SCOPED_TRACE(t);
        tinyxml2::XMLDocument doc;
        std::string xml = tmxDocument(map, factor, 8, 4);
        ASSERT_EQ(doc.Parse(xml.c_str()), tinyxml2::XML_SUCCESS);
        auto* root = doc.FirstChildElement("map");
        EXPECT_EQ(root->IntAttribute("width"), 6);
        EXPECT_EQ(root->IntAttribute("height"), 3);
        EXPECT_EQ(root->IntAttribute("tilewidth"), t);
        EXPECT_EQ(root->IntAttribute("nextobjectid"), 10);  // past the highest id, whatever the order
        auto* ts = root->FirstChildElement("tileset");
        EXPECT_STREQ(ts->Attribute("name"), "tiles_t");
        EXPECT_EQ(ts->IntAttribute("tilecount"),
                  8);  // every slot of the 8-column image, not just the 4 tiles
        EXPECT_EQ(ts->FirstChildElement("image")->IntAttribute("width"), 8 * t);

        std::map<std::string, std::vector<unsigned>> layers;
        for (auto* l = root->FirstChildElement("layer"); l; l = l->NextSiblingElement("layer"))
            layers[l->Attribute("name")] = csv(l);
        // A layer missing from the output would give an empty vector here, not 18 zeros, so this
        // also proves that the layer is written, with all 6 x 3 cells.
        EXPECT_EQ(layers["decoLayer"], std::vector<unsigned>(18, 0));  // missing in the source: empty
        EXPECT_EQ(layers["tileLayer"],
                  (std::vector<unsigned>{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2147483650u}));
        // Cells run row by row, so row 1, column 2 of a map 6 wide is index 8.
        EXPECT_EQ(layers["hazardLayer"][1 * 6 + 2], 4u);

        // Each object with its id and scaled box; the type names it, else the name.
        std::vector<std::string> objects;
        for (auto* g = root->FirstChildElement("objectgroup"); g; g = g->NextSiblingElement("objectgroup"))
            for (auto* o = g->FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
                std::ostringstream s;
                // Dividing by the factor brings the box back to source pixels: at factor 2, object
                // 3 is written at x 81 and reads 40.5 again. The position needs doubles for that
                // half pixel.
                s << g->Attribute("name") << " " << o->Attribute("id") << " " << o->Attribute("name") << " "
                  << o->Attribute("type") << " " << o->DoubleAttribute("x") / factor << ","
                  << o->DoubleAttribute("y") / factor << " " << o->IntAttribute("width") / factor;
                // An object without a properties element starts the loop at null and adds nothing
                // to its line.
                for (auto* p = o->FirstChildElement("properties")
                                   ? o->FirstChildElement("properties")->FirstChildElement()
                                   : nullptr;
                     p; p = p->NextSiblingElement())
                    s << " " << p->Attribute("name") << "=" << p->Attribute("value");
                objects.push_back(s.str());
            }
        // The objects keep the source's order and are not sorted by id. Object 7 has a gid, so its
        // y of 64 less its height of 32 gives 32; object 3 has none and keeps its y. Its name
        // "spare" gives way to its type. Hint 8 shows no key=, since the key has become its name
        // and type.
        EXPECT_EQ(objects, (std::vector<std::string>{
                               // A tile object hangs from its bottom-left corner; its icon names it.
                               "gameObjects 7 player player 0,32 32",
                               "gameObjects 3 crawler crawler 40.5,32 32",
                               // Its own type wins over the icon's; its properties go along.
                               "gameObjects 4 saw saw 64,32 32 range=1.5",
                               // A hint's text key: its "key" property, else its name.
                               "infoObjects 8 hint_walk hint_walk 64,0 32",
                               "infoObjects 9 hint_jump hint_jump 96,0 32",
                               "interactionObjects 2 destroy destroy 96,0 32",
                           }));
    }
}

TEST(Level, MistakesNameTheFileAndWhatIsWrong) {
    TempDir dir;
    ArtLibrary art;
    art.readFile(dir.file("tiles.txt", kTiles));
    // Wraps cell data in a 6 x 3 layer without checking it, so a case can pass a wrong name, count
    // or encoding.
    auto layer = [](const char* name, const char* data, const char* encoding = "csv") {
        return std::string(" <layer id=\"1\" name=\"") + name +
               "\" width=\"6\" height=\"3\">\n  <data encoding=\"" + encoding + "\">\n" + data +
               "\n</data>\n </layer>\n";
    };
    // A complete layer of 18 empty cells, so the case using it can fail only on the layer's name.
    const std::string nine = "0,0,0,0,0,0,\n0,0,0,0,0,0,\n0,0,0,0,0,0";
    // Each case is a whole file's text and a fragment of the error it must give. Columns and rows
    // in the messages count from 0, so the last cell is column 5 row 2. The cases that call
    // replace search a second, identical sourceMap text for the position, and their lengths 7, 12
    // and 14 must match the text they take out, or the rest of the tag is damaged.
    struct Case {
        std::string map;
        const char* message;
    } cases[] = {
        {"<map", "bad.tmx: not a map"},
        {sourceMap(layer("tileLayer", "0,0,0,0,0,0,\n0,0,0,0,0,0,\n0,0,0,0,0"), ""),
         "holds 17 cells, the map 18"},
        {sourceMap(layer("tileLayer", "0,0,0,0,0,0,\n0,0,0,0,0,0,\n0,0,0,0,0,5"), ""),
         "column 5 row 2: gid 5 is not one of the 4 tiles of tiles_t"},
        {sourceMap(layer("tileLayer", "0,0,0,0,0,0,\n0,0,0,x,0,0,\n0,0,0,0,0,0"), ""), "'x' is not a gid"},
        {sourceMap(layer("tileLayer", "eJxjYBgFo2AUDFcAAAMAAAE=", "base64"), ""), "save it as CSV"},
        {sourceMap(layer("clouds", nine.c_str()), ""), "layer 'clouds' is none of"},
        {sourceMap(layer("tileLayer", "0,0,0,0,0,0,\n0,0,0,0,0,0,\n0,0,0,0,0,9"), ""),
         "gid 9 is not one of the 4 tiles"},  // an icon is no tile
        {sourceMap("",
                   " <objectgroup id=\"4\" name=\"gameObjects\">\n  <object id=\"5\" gid=\"12\" x=\"0\" "
                   "y=\"32\" width=\"32\" height=\"32\"/>\n </objectgroup>\n"),
         "object 5: its tile is none of the character icons"},
        {sourceMap("",
                   " <objectgroup id=\"4\" name=\"infoObjects\">\n  <object id=\"6\" gid=\"11\" x=\"0\" "
                   "y=\"32\" width=\"32\" height=\"32\"/>\n </objectgroup>\n"),
         "object 6 is a hint without a \"key\""},
        {sourceMap("", " <objectgroup id=\"4\" name=\"enemies\"/>\n"), "object layer 'enemies' is none of"},
        {sourceMap("",
                   " <objectgroup id=\"4\" name=\"gameObjects\">\n  <object id=\"5\" x=\"0\" y=\"0\"/>\n"
                   " </objectgroup>\n"),
         "object 5 has neither a type nor a name"},
        {std::string(sourceMap("", "")).replace(sourceMap("", "").find("tiles_t"), 7, "tiles_x"),
         "'tiles_x' is not a tile set of the art"},
        {std::string(sourceMap("", ""))
             .replace(sourceMap("", "").find("infinite=\"0\""), 12, "infinite=\"1\""),
         "the map is infinite"},
        {std::string(sourceMap("", ""))
             .replace(sourceMap("", "").find("tilewidth=\"32\""), 14, "tilewidth=\"16\""),
         "tiles are not 32 x 32 pixels"},
    };
    for (const auto& c : cases) {
        std::string path = dir.file("bad.tmx", c.map);
        // Returning normally reaches ADD_FAILURE, which records the case and lets the remaining
        // ones run.
        try {
            readLevel(path, art, kIcons);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::runtime_error& e) {
            // Two searches, because the fragments mostly leave out the file name, which must be in
            // every message all the same.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.tmx: "), std::string::npos) << e.what();
        }
    }
}
