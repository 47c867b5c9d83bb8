// What a level shows around its play: the HUD's icons and control pictures, the parallax images
// and their ratios, the weather, and the tutorial hints of the maps.
#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/TileMap.h"
#include "level/BootLoading.h"
#include "level/Weather.h"

namespace {

const char* const GAMECONFIG_FILE = "json/gameconfig.json";
const char* const WORLDS_FILE = "json/worlds.json";

// The sheets a screen of the game has loaded: the boot sheets and the given extra ones, as the
// folder provides them.
void loadSheets(const std::string& folder, const std::vector<std::string>& extra) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // Each call replaces what the previous one loaded, so a lookup in the cache answers for the
    // latest folder and extra sheets only.
    cache.removeSpriteFrames();
    engine::FileUtils::getInstance().setSearchResolutionsOrder({"", "img/" + folder});
    for (const std::string& sheet : bootSheets()) cache.addSpriteFramesWithFile(sheet);
    for (const std::string& sheet : extra) cache.addSpriteFramesWithFile(sheet);
}

// Looks in whatever loadSheets loaded last, so that call must come first and with the same folder;
// here the folder only goes into the message. An empty name counts as nothing required and passes.
void requireFrame(CheckContext& context, const std::string& folder, const std::string& file,
                  const std::string& where, const std::string& frame) {
    if (frame.empty() || engine::SpriteFrameCache::getInstance().hasSpriteFrame(frame)) return;
    context.report.error(file, where, "sprite frame '" + frame + "' is not in the sheets of img/" + folder);
}

// The HUD's icons and control pictures and the menu's background, all from the boot sheets.
void checkInterfaceFrames(CheckContext& context, const std::string& folder) {
    // No extra sheets are given, so a picture found only in some world's own sheets is reported as
    // missing here.
    loadSheets(folder, {});
    GameConfig& config = GameConfig::getInstance();
    for (const char* key : {"hud_power", "hud_enemy", "hud_money", "arrow_shoot", "arrow_up"}) {
        requireFrame(context, folder, GAMECONFIG_FILE, std::string("ressources/sprites/") + key,
                     config.getSprite(key));
    }
    for (const char* control : {"touch1", "touch2", "touch4"}) {
        requireFrame(context, folder, GAMECONFIG_FILE, std::string("controls/") + control + "/sprite",
                     config.getControlConfig(control).sprite);
    }
    for (const std::string& image : config.getMainSceneConfig()->backgrounds) {
        requireFrame(context, folder, GAMECONFIG_FILE, "ui/mainscene/backgrounds", image);
    }
}

void checkParallaxFrames(CheckContext& context, const std::string& folder, const WorldConfig& world) {
    // Loaded anew for each world, or an image that only another world's sheets hold would pass.
    loadSheets(folder, world.background.sprite_sheets);
    for (const std::string& image : world.background.parallax_sprites) {
        requireFrame(context, folder, WORLDS_FILE, world.name + "/sprites/parallax_sprites", image);
    }
}

// Compares the counts only. Five images with three ratios are an error, while three images with
// five ratios pass, as every image then has its ratio.
void checkParallaxRatios(CheckContext& context, const WorldConfig& world) {
    const size_t images = world.background.parallax_sprites.size();
    const size_t ratios = world.background.parallax_ratio.size();
    if (ratios >= images) return;
    context.report.error(WORLDS_FILE, world.name + "/sprites/parallax_ratio",
                         "more parallax images (" + std::to_string(images) + ") than ratios (" +
                             std::to_string(ratios) + "); the images without a ratio are not shown");
}

// An empty name is accepted just like "none", so a world or level that sets no weather raises no
// warning.
bool isWeather(const std::string& particle) {
    return particle.empty() || particle == "none" || particle == "snow" || particle == "rain" ||
           Weather::isKind(particle);
}

void warnOfWeather(CheckContext& context, const std::string& where, const std::string& particle) {
    context.report.warning(
        WORLDS_FILE, where,
        "\"" + particle + "\" is no weather (snow, rain, embers, wind, drizzle, ash or none); none shows");
}

// For a world set to "snwo" with levels "snwo", "rain" and "rian" this gives two warnings: one at
// the world and one at the third level.
void checkParticles(CheckContext& context, const WorldConfig& world) {
    if (!isWeather(world.particle)) warnOfWeather(context, world.name + "/particle", world.particle);
    for (const LevelConfig& level : world.levels) {
        // A level that only inherits its world's weather is told of once, at the world.
        if (isWeather(level.particle) || level.particle == world.particle) continue;
        warnOfWeather(context, world.name + "/levels/" + level.name + "/particle", level.particle);
    }
}

void checkHints(CheckContext& context, const std::string& file) {
    if (!context.fileExists(file)) return;  // the map check names a missing map
    engine::RefPtr<engine::TileMap> map(engine::TileMap::create(file));
    // A map that cannot be created ends the check without a report, as there are no objects to
    // look at.
    if (!map) return;
    const engine::TileMapObjectGroup* group = map->getObjectGroup(Constants::getInstance().infoObjectsName);
    // Hints are optional: a map without the group has nothing to check.
    if (group == nullptr) return;
    const std::vector<engine::ValueMap>& objects = group->getObjects();
    for (size_t i = 0; i < objects.size(); ++i) {
        // The coordinates only have to be present, so an "x" of 0 is fine, but the name must also
        // have text in it.
        if (objects[i].count("x") != 0 && objects[i].count("y") != 0 &&
            !engine::valueAsString(objects[i], "name").empty()) {
            continue;
        }
        // Objects are counted from 1 in the message, so the first one, at i = 0, reads "object 1".
        context.report.error(file, "infoObjects/object " + std::to_string(i + 1),
                             "hint lacks \"x\", \"y\" or \"name\"; it never shows");
    }
}

}  // namespace

void checkPresentation(CheckContext& context) {
    GameConfig& config = GameConfig::getInstance();
    const int life = config.getGameplayConfig().player_life;
    // The tests go from worst to mildest, so one value gives one report: 0 is an error, 1 a
    // warning, and 2 or more, such as the default of 3, passes.
    if (life < 1) {
        context.report.error(GAMECONFIG_FILE, "gameplay/player_life",
                             std::to_string(life) + " is below 1: the first hit loses the level");
    } else if (life < 2) {
        context.report.warning(GAMECONFIG_FILE, "gameplay/player_life",
                               "1 leaves no extra life and no life icon in the HUD");
    }
    const std::map<int, WorldConfig> worlds = config.getWorldOverview();
    // Ratios and weather come from the worlds file alone, so they are checked outside the folder
    // loop and reported once.
    for (const auto& [index, world] : worlds) {
        checkParallaxRatios(context, world);
        checkParticles(context, world);
    }
    // Frames and maps can differ between folders, so they are checked in each. Two folders and a
    // world of ten levels with maps mean up to twenty maps opened.
    for (const SpriteResolutionConfig& folder : config.getSpriteResolutions()) {
        checkInterfaceFrames(context, folder.name);
        for (const auto& [index, world] : worlds) {
            // This replaces the sheets that checkInterfaceFrames loaded, so the interface frames
            // must be checked before the worlds are walked.
            checkParallaxFrames(context, folder.name, world);
            for (const LevelConfig& level : world.levels) {
                if (!level.tilemap.empty()) checkHints(context, "img/" + folder.name + "/" + level.tilemap);
            }
        }
    }
}
