/*
 * Lists the shipped languages, remembers the player's choice and changes the texts while the game
 * runs. The choice travels through the settings store under one key: switchLanguage writes it and
 * storedLanguage reads it back, dropping what cannot be a code. languagesListedIn needs neither
 * GameConfig nor the store, so it works before either is ready.
 */
#include "config/Languages.h"

#include <fstream>
#include <sstream>

#include "config/GameConfig.h"
#include "config/Json.h"
#include "config/Localization.h"
#include "engine/base/Data.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WindowTitle.h"

namespace {

constexpr const char* LANGUAGE_KEY = "language";

// A language code is two letters; anything else in the store is not one of ours.
bool plausibleCode(const std::string& code) {
    // The size test comes first, so both characters exist; isalpha is undefined for a negative
    // char, hence the casts.
    return code.size() == 2 && std::isalpha(static_cast<unsigned char>(code[0])) &&
           std::isalpha(static_cast<unsigned char>(code[1]));
}

}  // namespace

std::vector<LanguageEntry> shippedLanguages() {
    std::vector<LanguageEntry> entries;
    for (const std::string& code : GameConfig::getInstance().getSupportedLanguages()) {
        // A missing language file goes unreported and has an absent root, so "fr" is then listed
        // under the name "fr".
        JsonDocument file("json/localization/" + code + ".json", false);
        entries.push_back({code, file.root().getString("language_name", code)});
    }
    return entries;
}

std::string storedLanguage() {
    const engine::Data stored = engine::SettingsStore::getInstance().getDataForKey(LANGUAGE_KEY);
    std::string code(stored.bytes().begin(), stored.bytes().end());
    return plausibleCode(code) ? code : "";
}

void switchLanguage(const std::string& code) {
    if (engine::Application* application = engine::Application::getInstance())
        application->setCurrentLanguageCode(code);
    GameConfig& config = GameConfig::getInstance();
    config.parseLocalizationJSON();
    // Fetched after the reload, so the title comes from the newly read texts.
    engine::setWindowTitle(Localization::getLocalizedString(config.getMainSceneConfig()->title));
    engine::SettingsStore::getInstance().setDataForKey(LANGUAGE_KEY, engine::Data(code.data(), code.size()));
}

std::vector<std::string> languagesListedIn(const std::string& resources) {
    std::ifstream in(resources + "/json/gameconfig.json", std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    // The game itself reports what is wrong with the file once it reads it.
    JsonDocument document("json/gameconfig.json", text.str());
    std::vector<std::string> codes;
    // Invalid JSON gives an absent root, whose members are absent too, so the result stays empty.
    const JsonNode list = document.root().member("localization");
    if (list.exists()) list.appendStrings(codes);
    return codes;
}
