// The character files: the game's own readers report wrong types, missing members, unknown
// bullet types and entries that cannot be built; on top of that every frame must be in the
// sheets of every resolution folder, and player ids must be their positions.
#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "objects/Prototypes.h"

namespace {

const char* const characterFiles[] = {"json/characters/bullet.json", "json/characters/block.json",
                                      "json/characters/player.json", "json/characters/enemy.json",
                                      "json/characters/upgrade.json"};

// The boot sheets and every world's sheets, as the game loads them before a level.
std::vector<std::string> allSheets() {
    std::vector<std::string> sheets = {"sprite.plist", "characters.plist", "world1.plist", "bg1.plist"};
    GameConfig& config = GameConfig::getInstance();
    for (int world = 0; world < config.getWorldCount(); ++world) {
        for (const std::string& sheet : config.getSpriteSheets(world)) sheets.push_back(sheet);
    }
    return sheets;
}

void loadSheets(const std::string& folder) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeSpriteFrames();
    engine::FileUtils::getInstance().setSearchResolutionsOrder({"", "img/" + folder});
    for (const std::string& sheet : allSheets()) cache.addSpriteFramesWithFile(sheet);
}

void checkFrames(CheckContext& context, const std::string& folder, const std::string& file) {
    JsonDocument document(file, false);
    document.root().forEachMember([&](const std::string& name, const JsonNode& entry) {
        entry.member("animations").forEachMember([&](const std::string& key, const JsonNode& list) {
            std::vector<std::string> frames;
            list.appendStrings(frames);
            for (const std::string& frame : frames) {
                if (engine::SpriteFrameCache::getInstance().hasSpriteFrame(frame)) continue;
                context.report.error(file, name + "/animations/" + key,
                                     "sprite frame '" + frame + "' is not in the sheets of img/" + folder);
            }
        });
    });
}

void checkPlayerIds(CheckContext& context) {
    const std::string file = "json/characters/player.json";
    JsonDocument document(file, false);
    int position = 0;
    document.root().forEachMember([&](const std::string& name, const JsonNode& entry) {
        // The saved figure and the upgrades name figures by position in this file.
        const int id = entry.getInt("id", 0);
        if (id != position) {
            context.report.error(
                file, name + "/id",
                "id " + std::to_string(id) + " differs from its position " + std::to_string(position));
        }
        ++position;
    });
    if (position == 0) context.report.error(file, "", "no player figures");
}

}  // namespace

void checkCharacters(CheckContext& context) {
    for (const char* file : characterFiles) {
        if (!context.fileExists(file)) context.report.error(file, "", "character file not found");
    }
    std::vector<SpriteResolutionConfig> folders = GameConfig::getInstance().getSpriteResolutions();
    for (size_t i = 0; i < folders.size(); ++i) {
        loadSheets(folders[i].name);
        // The readers run once, with the first folder's frames: they build the prototypes the
        // map check looks names up in.
        if (i == 0) {
            GameConfig::getInstance().parseGameObjects();
            Prototypes::getInstance().catchUp();
        }
        for (const char* file : characterFiles) checkFrames(context, folders[i].name, file);
    }
    checkPlayerIds(context);
}
