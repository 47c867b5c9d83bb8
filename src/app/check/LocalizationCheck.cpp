#include <set>

#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/GameConfig.h"
#include "config/Json.h"

namespace {

// The keys the game's own code asks for; other keys come from the configuration and the maps.
const char* const GAME_KEYS[] = {
    "worlds",           "credits_text", "pause_title",   "resume_button", "restart_button",
    "main_menu_button", "revive_title", "revive_button", "revive_text_1", "revive_text_2",
    "victory",          "last_level",   "level_failed",  "next_button",
};

// Texts that get a number put in for "$value".
const char* const VALUE_KEYS[] = {"revive_text_1", "revive_text_2"};

// Keys named by the configuration: the main-scene title and the sharing titles.
std::vector<std::string> dataKeys(GameConfig& config) {
    std::vector<std::string> keys;
    if (!config.getMainSceneConfig()->title.empty()) keys.push_back(config.getMainSceneConfig()->title);
    for (const SharingConfig& target : config.getSharingconfig()) keys.push_back(target.title);
    return keys;
}

void checkLanguageFile(CheckContext& context, const std::string& file,
                       const std::vector<std::string>& dataKeyList) {
    JsonDocument document(file);
    if (!document.root().expectObject()) return;
    std::set<std::string> present;
    document.root().forEachMember([&](const std::string& key, const JsonNode& text) {
        present.insert(key);
        auto value = text.asString();
        for (const char* valueKey : VALUE_KEYS) {
            if (value && key == valueKey && value->find("$value") == std::string::npos) {
                text.warn("text has no \"$value\" for its number");
            }
        }
    });
    for (const char* key : GAME_KEYS) {
        if (!present.count(key)) context.report.error(file, key, "no text for this key");
    }
    for (const std::string& key : dataKeyList) {
        if (!present.count(key))
            context.report.warning(file, key, "no text for this key of json/gameconfig.json");
    }
}

}  // namespace

void checkLocalization(CheckContext& context) {
    GameConfig& config = GameConfig::getInstance();
    std::vector<std::string> codes = config.getSupportedLanguages();
    // With no list the game reads the English file.
    if (codes.empty()) codes.push_back("en");
    std::vector<std::string> keys = dataKeys(config);
    for (const std::string& code : codes)
        checkLanguageFile(context, "json/localization/" + code + ".json", keys);
}
