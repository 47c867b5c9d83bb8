#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/GameConfig.h"
#include "config/Json.h"

namespace {

const char* const GAMECONFIG_FILE = "json/gameconfig.json";

void checkSpriteResolutions(CheckContext& context, const std::vector<SpriteResolutionConfig>& entries) {
    if (entries.empty()) {
        context.report.error(GAMECONFIG_FILE, "sprite_resolution",
                             "no entries: the game cannot choose an image folder");
    }
    for (const SpriteResolutionConfig& entry : entries) {
        std::string where = "sprite_resolution/" + entry.name;
        if (!(entry.size.width > 0 && entry.size.height > 0)) {
            context.report.error(GAMECONFIG_FILE, where,
                                 "\"width\" and \"height\" must be positive integers");
        }
        if (!context.folderExists("img/" + entry.name)) {
            context.report.error(GAMECONFIG_FILE, where, "folder img/" + entry.name + " not found");
        }
    }
}

}  // namespace

void checkGameConfig(CheckContext& context) {
    // Creating the configuration reads the file; its problems arrive through the report.
    GameConfig& config = GameConfig::getInstance();
    // Without a readable file the problem is already reported; everything else would follow from it.
    if (!JsonDocument(GAMECONFIG_FILE, false).isValid()) return;
    checkSpriteResolutions(context, config.getSpriteResolutions());
}
