/*
 * Creates the configuration on first request and drops it on demand; references and record
 * pointers taken from it dangle after a drop.
 */
#include "config/GameConfig.h"

#include "config/Json.h"

namespace {

GameConfig* instance = nullptr;

}  // namespace

GameConfig& GameConfig::getInstance() {
    if (instance == nullptr) instance = new GameConfig();
    return *instance;
}

void GameConfig::destroyInstance() {
    delete instance;
    instance = nullptr;
}

GameConfig::GameConfig() {
    static int made = 0;
    _generation = ++made;
    // Must run before the localization step, which searches the list of supported languages filled
    // here.
    parseGameConfigJSON();
    parseLocalizationJSON();
}

JsonDocument GameConfig::parseJSON(const std::string& path) { return JsonDocument(path); }

std::optional<std::string> GameConfig::getWorldColors(int world, int index) {
    const auto& colors = _worlds[world].background.colors;
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) return std::nullopt;
    return colors[static_cast<size_t>(index)];
}
