// What the boot scene, the menus and the popups read: the launch image, their fonts, the frames
// of their buttons and tiles in the common sheets of every resolution folder, the menu's map
// with its player, and sharing targets that can be opened.
#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentProbe.h"
#include "engine/scene/TileMap.h"
#include "level/BootLoading.h"
#include "objects/Prototypes.h"

namespace {

const char* const GAMECONFIG_FILE = "json/gameconfig.json";
const char* const WORLDS_FILE = "json/worlds.json";

// A frame the menus need, and where the content names it.
struct NamedFrame {
    std::string file;
    std::string where;
    std::string frame;
};

// Collects each name together with the file and key it was read from, so that a later error can
// point at its source: level "2" of world "Forest" becomes "Forest/levels/2/level_select_icon".
// Empty names stay in the list on purpose, since checkFrames reports them as errors of their own.
std::vector<NamedFrame> menuFrames() {
    GameConfig& config = GameConfig::getInstance();
    std::vector<NamedFrame> frames;
    for (const char* key : {"arrow_up", "play_button", "settings_button", "lock", "star", "music_on_button",
                            "music_off_button", "fx_on_button", "fx_off_button"}) {
        frames.push_back({GAMECONFIG_FILE, std::string("ressources/sprites/") + key, config.getSprite(key)});
    }
    for (const SharingConfig& target : config.getSharingconfig()) {
        frames.push_back({GAMECONFIG_FILE, "sharing/" + target.title + "/icon", target.icon});
    }
    for (const auto& [index, world] : config.getWorldOverview()) {
        frames.push_back({WORLDS_FILE, world.name + "/level_select_icon", world.level_select_icon});
        for (const LevelConfig& level : world.levels) {
            frames.push_back({WORLDS_FILE, world.name + "/levels/" + level.name + "/level_select_icon",
                              level.level_select_icon});
        }
    }
    return frames;
}

// The menus run before any world's own sheets are loaded: their frames must be in the common ones.
void checkFrames(CheckContext& context, const std::string& folder, const std::vector<NamedFrame>& frames) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // The cache is one shared instance and this runs once per folder. It is emptied first, or a
    // frame loaded for an earlier folder would hide its absence from this one.
    cache.removeSpriteFrames();
    // The search order has to be set before the sheets are added, because their names carry no
    // folder. It stays in force after the return, until the next call replaces it.
    engine::FileUtils::getInstance().setSearchResolutionsOrder({"", "img/" + folder});
    for (const std::string& sheet : bootSheets()) cache.addSpriteFramesWithFile(sheet);
    for (const NamedFrame& named : frames) {
        // The empty name is tested first, so that an unset key gets its own message instead of a
        // lookup for a frame called ''.
        if (named.frame.empty()) {
            context.report.error(named.file, named.where,
                                 "no sprite frame named; the button cannot be shown");
        } else if (!cache.hasSpriteFrame(named.frame)) {
            context.report.error(
                named.file, named.where,
                "sprite frame '" + named.frame + "' is not in the common sheets of img/" + folder);
        }
    }
}

// Takes the path with the folder already in front. Each failure returns early, as the later steps
// need what the earlier ones deliver: the file, then the loaded map, then its objects.
void checkMenuMap(CheckContext& context, const std::string& file) {
    if (!context.fileExists(file)) {
        context.report.error(file, "", "menu map (ui/mainscene/tilemap) not found");
        return;
    }
    std::string mapError;
    engine::RefPtr<engine::TileMap> map(engine::TileMap::create(file, &mapError));
    if (!map) {
        context.report.error(file, "", "the menu map does not load: " + mapError);
        return;
    }
    const std::string groupName = Constants::getInstance().gameObjectsName;
    const engine::TileMapObjectGroup* group = map->getObjectGroup(groupName);
    // Stays false when the map lacks the group as well as when no object in it has a player's
    // name, so both cases end in the same warning. Once it is true, the || skips the remaining
    // lookups.
    bool player = false;
    if (group != nullptr) {
        for (const engine::ValueMap& object : group->getObjects()) {
            player = player || Prototypes::getInstance().isPlayerType(engine::valueAsString(object, "name"));
        }
    }
    if (!player) {
        context.report.warning(file, groupName, "no \"player\" object: the menu shows no character");
    }
}

// Every font the game names (Constants), the HUD's too, must open.
void checkFonts(CheckContext& context) {
    for (const char* key : {"font1", "buttonfont", "titlefont", "subtitlefont", "hudfont"}) {
        const std::string font = GameConfig::getInstance().getFont(key);
        const std::string where = std::string("ressources/fonts/") + key;
        // The three tests build on each other: a name is needed to look for the file, and the file
        // to probe it. At most one problem is reported per font. The first two blame the
        // configuration entry, the last the font file itself.
        if (font.empty()) {
            context.report.error(GAMECONFIG_FILE, where, "no font named; its texts cannot be shown");
        } else if (!context.fileExists(font)) {
            context.report.error(GAMECONFIG_FILE, where, "font file " + font + " not found");
        } else if (std::string problem = engine::probeFont(context.pathOf(font)); !problem.empty()) {
            context.report.error(font, "", problem);
        }
    }
}

void checkSharing(CheckContext& context) {
    for (const SharingConfig& target : GameConfig::getInstance().getSharingconfig()) {
        const std::string where = "sharing/" + target.title;
        // A target without an address is already reported by the configuration's reader.
        if (!target.url.empty() && !engine::Application::isOpenableURL(target.url)) {
            context.report.error(
                GAMECONFIG_FILE, where + "/url",
                "\"" + target.url + "\" is not an http:// or https:// address; it is never opened");
        }
        // A reward the file leaves out keeps the record's default of -1 and is warned of here. A
        // reward of 0 written in the file passes silently.
        if (target.reward < 0)
            context.report.warning(GAMECONFIG_FILE, where + "/reward", "no reward; it grants 0");
    }
}

}  // namespace

void checkMenus(CheckContext& context) {
    GameConfig& config = GameConfig::getInstance();
    // The names do not depend on the image folder, so they are gathered once and then looked up in
    // the sheets of each folder.
    const std::vector<NamedFrame> frames = menuFrames();
    const std::string tilemap = config.getMainSceneConfig()->tilemap;
    for (const SpriteResolutionConfig& folder : config.getSpriteResolutions()) {
        // For a folder named "small" this gives "img/small/", to which the launch image and the
        // menu map are appended.
        const std::string prefix = "img/" + folder.name + "/";
        if (!context.fileExists(prefix + "LaunchScreenBackground.png")) {
            context.report.warning(prefix + "LaunchScreenBackground.png", "", "launch image not found");
        }
        checkFrames(context, folder.name, frames);
        // With no map configured the path would be the bare folder, so the check is skipped.
        if (!tilemap.empty()) checkMenuMap(context, prefix + tilemap);
    }
    // Fonts and sharing targets are the same for all folders. Inside the loop each of their
    // problems would be reported once per folder.
    checkFonts(context);
    checkSharing(context);
}
