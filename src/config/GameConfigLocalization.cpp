// Choosing and reading the language file.
#include <algorithm>

#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/platform/Application.h"

namespace {

std::string deviceLanguageCode() {
    engine::Application* application = engine::Application::getInstance();
    return application ? application->getCurrentLanguageCode() : "en";
}

// Adds the file's texts that `texts` lacks; of a key that stands twice, the first one counts.
void addTexts(const std::string& fileName, std::map<std::string, std::string>& texts) {
    JsonDocument document = GameConfig::parseJSON("json/localization/" + fileName);
    document.root().forEachMember([&](const std::string& key, const JsonNode& value) {
        if (auto text = value.asString()) texts.emplace(key, *text);
    });
}

}  // namespace

void GameConfig::parseLocalizationJSON() {
    std::string code = deviceLanguageCode();
    std::string fileName = "en.json";
    const auto& supported = _localizationLanguages;
    if (std::find(supported.begin(), supported.end(), code) != supported.end()) {
        fileName = code + ".json";
    } else if (!supported.empty()) {
        fileName = supported.front() + ".json";
    }
    _localizedTexts.clear();
    addTexts(fileName, _localizedTexts);
    // A text a translation lacks reads in English rather than as its key.
    const bool englishShipped = std::find(supported.begin(), supported.end(), "en") != supported.end();
    if (fileName != "en.json" && englishShipped) addTexts("en.json", _localizedTexts);
}

std::string GameConfig::getLocalizedString(std::string key) {
    auto found = _localizedTexts.find(key);
    return found != _localizedTexts.end() ? found->second : key;
}
