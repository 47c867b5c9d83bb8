/*
 * Turns the content folder into the game's resources: images, maps and tile sets first, then
 * fonts, JSON files and sounds. The builders write into a staging folder and record in one shared
 * Generated what they made. The JSON check compares references with that record, so it has to run
 * after the builders. Problems, thrown or returned, end up in one list, and the staged folders
 * replace the old ones when that list is empty.
 */
#include "Generate.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "Art.h"
#include "Backgrounds.h"
#include "Checks.h"
#include "Encoder.h"
#include "Icons.h"
#include "Level.h"
#include "ObjectTypes.h"
#include "Png.h"
#include "Sheet.h"
#include "Sound.h"
#include "Text.h"

namespace fs = std::filesystem;
namespace contentgen {
namespace {

struct Resolution {
    const char* folder;
    int factor;  // source pixels are 16 to a tile; tiles are 32, 64 and 128 points
};
// tilesetDocument names the small folder in its image path, so renaming it here breaks the
// editor's tile sets.
const Resolution kResolutions[] = {{"small", 2}, {"medium", 4}, {"large", 8}};
// Edge of a tile in art pixels; kSourceTileSize is the edge in the level maps, and buildImages
// converts between the two.
constexpr int kTileSize = 16;
// The tile images, the .tsx files and the maps must agree on this, since a gid is turned into a
// column and row with it.
constexpr int kTilesetColumns = 8;

// Looks in dir itself, not below it. A missing folder gives an empty list, and a name that is
// nothing but the suffix is passed over.
std::vector<std::string> filesIn(const std::string& dir, const std::string& suffix) {
    std::vector<std::string> out;
    if (!fs::exists(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e.path().string());
    }
    // Directory order is unspecified, and sorting keeps the output the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

// What the level maps in content/levels draw with in the editor: a world's tiles at the small
// resolution, in the order of their gids.
std::string tilesetDocument(const std::string& name, int tiles) {
    const int t = kSourceTileSize;
    // Rounds up: 17 tiles need (17 + 7) / 8 = 3 rows, and tilecount then says 24, counting the
    // blank cells.
    const int rows = (tiles + kTilesetColumns - 1) / kTilesetColumns;
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<tileset version=\"1.8\" tiledversion=\"1.8.2\" name=\"" << name << "\" tilewidth=\"" << t
      << "\" tileheight=\"" << t << "\" tilecount=\"" << rows * kTilesetColumns << "\" columns=\""
      << kTilesetColumns << "\">\n <image source=\"../img/small/" << name << ".png\" width=\""
      << kTilesetColumns * t << "\" height=\"" << rows * t << "\"/>\n</tileset>\n";
    return o.str();
}

// The application icon for the desktop, at the sizes its icon themes ask for most.
void writeIcons(const ArtLibrary& art, const std::string& out) {
    if (!art.has("app_icon")) return;
    const Image& icon = art.frame("app_icon").image;
    for (int factor : {2, 4, 8}) {
        std::string size = std::to_string(icon.width * factor);
        writeFile(out + "/icons/leapling-" + size + ".png", encodePng(scaled(icon, factor)));
    }
}

// Reads the art, then writes sheets, tile images, icons and maps, filling g as it goes. The maps
// come last because readLevel checks their gids against the art and their objects against the icon
// list.
void buildImages(const std::string& content, const std::string& out, Generated& g) {
    ArtLibrary art;
    for (const auto& f : filesIn(content + "/backgrounds", ".txt")) readBackgrounds(f, art);
    art.readFolder(content + "/art");

    // A world's tiles are also packed as that world's sheet ("tiles_world1" -> "world1"),
    // loaded with the world's levels.
    std::vector<std::pair<std::string, std::string>> sheets;
    for (const auto& sheet : art.sheetNames()) sheets.push_back({sheet, sheet});
    // The sheet must not share its tile set's name, or the loop further down would overwrite its
    // .png; hence the _sheet ending where there is no prefix to drop.
    for (const auto& ts : art.tilesetNames())
        sheets.push_back({ts, startsWith(ts, "tiles_") ? ts.substr(6) : ts + "_sheet"});
    for (const auto& [group, sheet] : sheets) {
        PackedSheet packed = packSheet(art.group(group));
        for (const auto& f : packed.frames) g.frames.insert(f.name);
        g.sheets.insert(sheet + ".plist");
        for (const auto& r : kResolutions) {
            std::string base = out + "/img/" + r.folder + "/" + sheet;
            writeFile(base + ".png", encodePng(scaled(packed.image, r.factor)));
            writeFile(base + ".plist", sheetPlist(packed, r.factor, sheet + ".png"));
        }
    }
    for (const auto& ts : art.tilesetNames()) {
        Image img = tilesetImage(art.group(ts), kTilesetColumns, kTileSize);
        for (const auto& r : kResolutions)
            writeFile(out + "/img/" + r.folder + "/" + ts + ".png", encodePng(scaled(img, r.factor)));
        writeFile(out + "/tiled/" + ts + ".tsx", tilesetDocument(ts, int(art.group(ts).size())));
    }
    if (art.has("launch_screen")) {
        const Image& launch = art.frame("launch_screen").image;
        for (const auto& r : kResolutions)
            writeFile(out + "/img/" + r.folder + "/LaunchScreenBackground.png",
                      encodePng(scaled(launch, r.factor)));
    }

    writeIcons(art, out);

    // Read from content rather than the staged copy, which is made later and not at all for
    // imagesOnly.
    auto frames = characterFrames(content + "/json");
    const std::string iconList = content + "/levels/characters.txt";
    const auto icons = fs::exists(iconList) ? readIconList(iconList) : std::vector<std::string>{};
    // Without a list there is no icon tile set, and readLevel then refuses objects placed by gid.
    if (!icons.empty()) {
        writeFile(out + "/tiled/" + kIconTileset + ".png",
                  encodePng(scaled(iconsImage(icons, art, frames), 2)));
        writeFile(out + "/tiled/" + kIconTileset + ".tsx", iconsTileset(icons));
        writeFile(out + "/tiled/objecttypes.xml", objectTypesDocument(icons, content + "/json"));
    }
    for (const auto& src : filesIn(content + "/levels", ".tmx")) {
        LevelMap map = readLevel(src, art, icons);
        std::string file = map.name + ".tmx";
        g.maps.insert(file);
        for (const auto& o : map.gameObjects) g.mapObjects.push_back({file, o.name});
        for (const auto& o : map.infoObjects) g.mapHints.push_back({file, o.name});
        int tiles = int(art.group(map.tileset).size());
        // The factor passed on goes from map pixels to this resolution: with a source tile of 32
        // it is 2 * 16 / 32 = 1 for small and 4 for large.
        for (const auto& r : kResolutions)
            writeFile(out + "/img/" + r.folder + "/" + file,
                      tmxDocument(map, r.factor * kTileSize / kSourceTileSize, kTilesetColumns, tiles));
    }
}

void buildAudio(const std::string& content, const std::string& out, Generated& g) {
    // The process id keeps runs at the same time apart; within a run the encodings share the
    // folder one after another.
    fs::path work = fs::temp_directory_path() / ("contentgen-" + std::to_string(getpid()));
    fs::create_directories(work);
    for (auto& [name, mixer] : readEffects(content + "/audio/effects.txt", 22050)) {
        writeFile(out + "/audio/" + name + ".mp3", encodeMp3(mixer.wav(), 64, false, work.string()));
        g.audio.insert("audio/" + name);
    }
    for (const auto& src : filesIn(content + "/audio", ".music")) {
        std::string name = fs::path(src).stem().string();
        writeFile(out + "/audio/" + name + ".mp3",
                  encodeMp3(readMusic(src, 44100).wav(), 64, true, work.string()));
        g.audio.insert("audio/" + name);
    }
    fs::remove_all(work);
}

// content/fonts.txt: "font FILE FROM licence FILE FROM" lines; fonts come from Debian packages.
void copyFonts(const std::string& content, const std::string& out, Generated& g) {
    for (const auto& ln : readSourceLines(content + "/fonts.txt")) {
        auto w = splitWords(ln.text);
        if (w.size() != 6 || w[0] != "font" || w[3] != "licence")
            failAt(content + "/fonts.txt", ln.number, "expected 'font FILE FROM licence FILE FROM'");
        writeFile(out + "/fonts/" + w[1], readFile(w[2]));
        writeFile(out + "/fonts/" + w[4], readFile(w[5]));
        // The licence file is copied but not recorded, so g.fonts holds the font files alone.
        g.fonts.insert("fonts/" + w[1]);
    }
}

void copyJson(const std::string& content, const std::string& out) {
    std::string from = content + "/json";
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(from))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    // Keeps the subfolders: characters/enemy.json stays under characters/.
    for (const auto& f : files) writeFile(out + "/json/" + fs::relative(f, from).string(), readFile(f));
}

// "resources/" and "resources" alike.
fs::path folder(const std::string& path) {
    // With a trailing slash the path has no filename, and generate needs one to name the staging
    // folder beside the output.
    fs::path p = fs::absolute(path).lexically_normal();
    return p.has_filename() ? p : p.parent_path();
}

}  // namespace

std::vector<std::string> generate(const GenerateOptions& o) {
    const fs::path out = folder(o.out);
    fs::path stage = out;
    // Beside the output, so that the renames below stay on one file system; "resources" becomes
    // "resources.new-" and the process id.
    stage.replace_filename(out.filename().string() + ".new-" + std::to_string(getpid()));
    std::vector<std::string> problems;
    // Folders this run replaces; with imagesOnly the audio, fonts and json of an earlier run stay
    // in place.
    std::vector<const char*> made = {"img", "icons", "tiled"};
    try {
        fs::remove_all(stage);
        fs::create_directories(stage);
        Generated g;
        buildImages(o.content, stage.string(), g);
        if (!o.imagesOnly) {
            copyFonts(o.content, stage.string(), g);
            copyJson(o.content, stage.string());
            buildAudio(o.content, stage.string(), g);
            problems = checkJson(stage.string() + "/json", g);
            made.insert(made.end(), {"audio", "fonts", "json"});
        }
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    std::error_code ignored;
    if (problems.empty()) {
        try {
            // Every folder the run makes is replaced whole, so files no longer made do not linger.
            fs::create_directories(out);
            for (const char* sub : made) {
                // A rename cannot replace a folder with files in it, so the old one goes first. It
                // goes even when nothing was staged for it, as with icons when the art has no
                // app_icon.
                fs::remove_all(out / sub);
                if (fs::exists(stage / sub)) fs::rename(stage / sub, out / sub);
            }
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    // Failing to clear the staging folder does not turn a good run into a failed one.
    fs::remove_all(stage, ignored);
    return problems;
}

}  // namespace contentgen
