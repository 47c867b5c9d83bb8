/*
 * Turns world and level numbers into names for the player: the numbers are checked against the
 * catalogue, then the English name found there serves as the look-up key.
 */
#include "config/ShownNames.h"

#include "config/GameConfig.h"
#include "config/Localization.h"

namespace {

std::string translated(const std::string& englishName) {
    // An unnamed world or level stays nameless instead of being looked up under an empty key.
    return englishName.empty() ? englishName : Localization::getLocalizedString(englishName);
}

}  // namespace

std::string shownWorldName(int world) {
    GameConfig& config = GameConfig::getInstance();
    // Asking the catalogue for a world it lacks would add an empty one to it.
    if (world < 0 || world >= config.getWorldCount()) return {};
    return translated(config.getWorldConfig(world).name);
}

std::string shownLevelName(int world, int level) {
    GameConfig& config = GameConfig::getInstance();
    if (world < 0 || world >= config.getWorldCount()) return {};
    const std::vector<LevelConfig> levels = config.getWorldConfig(world).levels;
    // Level -1, a map played from the editor, also ends here.
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return {};
    return translated(levels[static_cast<size_t>(level)].name);
}
