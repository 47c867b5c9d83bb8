#include "config/GameConfig.h"

#include <stdexcept>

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
    parseGameConfigJSON();
    parseLocalizationJSON();
}

JsonDocument GameConfig::parseJSON(const std::string& path) { return JsonDocument(path); }

std::string GameConfig::getWorldColors(int world, int index) {
    const auto& colors = worlds[world].background.colors;
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
        throw std::out_of_range("world colour index " + std::to_string(index));
    }
    return colors[static_cast<size_t>(index)];
}

Player* GameConfig::getPlayerObject(int index) {
    if (index < 0 || static_cast<size_t>(index) >= playerObjects.size()) {
        throw std::out_of_range("player prototype index " + std::to_string(index));
    }
    return playerObjects[static_cast<size_t>(index)];
}
