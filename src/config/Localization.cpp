/*
 * Fetches texts from GameConfig and fills in their placeholder, working on a copy so that the
 * loaded texts stay as they are.
 */
#include "config/Localization.h"

#include "config/GameConfig.h"
#include "engine/base/Log.h"

std::string Localization::getLocalizedString(const std::string& key) { return getLocalizedString(key, ""); }

std::string Localization::getLocalizedString(const std::string& key, const std::string& value) {
    std::string text = GameConfig::getInstance().getLocalizedString(key);
    // An empty value counts as none: a "$value" in the text then stays visible.
    if (value.empty()) return text;
    if (!replace(text, "$value", value)) {
        engine::log("localization",
                    "Localization replace error with string " + text + ":, value " + value + ":");
    }
    return text;
}

bool Localization::replace(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}
