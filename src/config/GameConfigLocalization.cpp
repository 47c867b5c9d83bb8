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

}  // namespace

void GameConfig::parseLocalizationJSON() {
    std::string code = deviceLanguageCode();
    std::string fileName = "en.json";
    const auto& supported = localizationLanguages;
    if (std::find(supported.begin(), supported.end(), code) != supported.end()) {
        fileName = code + ".json";
    } else if (!supported.empty()) {
        fileName = supported.front() + ".json";
    }
    JsonDocument document = parseJSON("json/localization/" + fileName);
    localizedTexts.clear();
    document.root().forEachMember([&](const std::string& key, const JsonNode& value) {
        if (auto text = value.asString()) localizedTexts.emplace(key, *text);
    });
}

std::string GameConfig::getLocalizedString(std::string key) {
    auto found = localizedTexts.find(key);
    return found != localizedTexts.end() ? found->second : key;
}
