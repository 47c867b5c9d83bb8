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

bool isColorString(const std::string& color) {
    return color.size() == 8 && color.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Six digits or a typo still give a colour, only not the one meant: missing fields count as 0.
void checkColors(CheckContext& context, GameConfig& config) {
    const std::pair<const char*, std::string> colors[] = {
        {"ui/color/player_crash_rectangle", config.getPlayerCrashRectangleColor()},
        {"ui/color/background", config.getBackgroundColor()},
        {"ui/color/text", config.getTextColor()},
        {"ui/mainscene/font_color", config.getMainSceneConfig()->font_color},
    };
    for (const auto& [where, color] : colors) {
        if (!color.empty() && !isColorString(color)) {
            context.report.warning(GAMECONFIG_FILE, where,
                                   "\"" + color + "\" is not RRGGBBAA; missing fields count as 0");
        }
    }
}

// Only the exact spelling "portrait" turns the screen; "Portrait" plays in landscape.
void checkOrientation(CheckContext& context, const std::string& orientation) {
    if (orientation != "portrait" && orientation != "landscape") {
        context.report.warning(
            GAMECONFIG_FILE, "device_orientation",
            "\"" + orientation + "\" is neither \"portrait\" nor \"landscape\"; the game uses landscape");
    }
}

// A touch band without a control does nothing when touched.
void checkControls(CheckContext& context, GameConfig& config) {
    for (const char* band : {"touch1", "touch2", "touch3", "touch4"}) {
        if (config.getControlConfig(band).type.empty()) {
            context.report.warning(GAMECONFIG_FILE, std::string("controls/") + band,
                                   "no control for this touch band");
        }
    }
}

// Revive prices that parse but break the rule of a growing price.
void checkRevivePrice(CheckContext& context, const GameplayConfig& gameplay) {
    if (gameplay.revive_start_cash < 0) {
        context.report.warning(GAMECONFIG_FILE, "gameplay/revive_start_cash",
                               "a negative price pays for reviving");
    }
    if (gameplay.revive_multiply < 1) {
        context.report.warning(GAMECONFIG_FILE, "gameplay/revive_multiply",
                               "below 1 the revive price does not grow but shrinks or vanishes");
    }
}

}  // namespace

void checkGameConfig(CheckContext& context) {
    // Creating the configuration reads the file; its problems arrive through the report.
    GameConfig& config = GameConfig::getInstance();
    // Without a readable file the problem is already reported; everything else would follow from it.
    if (!JsonDocument(GAMECONFIG_FILE, false).isValid()) return;
    checkSpriteResolutions(context, config.getSpriteResolutions());
    checkColors(context, config);
    checkOrientation(context, config.getDeviceOrientation());
    checkControls(context, config);
    checkRevivePrice(context, config.getGameplayConfig());
}
