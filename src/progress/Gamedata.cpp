#include "progress/Gamedata.h"

#include <algorithm>
#include <limits>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "progress/RecordBlob.h"
#include "progress/UserDefaults.h"

namespace {

// The entry at index, or null outside the table.
int32_t* entryAt(std::vector<int32_t>& table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

int32_t* entryAt(std::map<int, std::vector<int32_t>>& tables, int world, int level) {
    auto found = tables.find(world);
    return found == tables.end() ? nullptr : entryAt(found->second, level);
}

// Money and prices stay within int instead of wrapping after many revives.
int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string worldKey(const std::string& prefix, int world) { return prefix + std::to_string(world); }

void loadRecord(const std::string& key, std::vector<int32_t>& table) {
    decodeRecordInto(UserDefaults::readDataFromUserdefaults(key, encodeRecord(table)), table);
}

Gamedata* instance = nullptr;

}  // namespace

Gamedata& Gamedata::getInstance() {
    if (instance == nullptr) instance = new Gamedata();
    return *instance;
}

void Gamedata::destroyInstance() {
    delete instance;
    instance = nullptr;
}

Gamedata::Gamedata() {
    playerReviveCash = GameConfig::getInstance().getGameplayConfig().revive_start_cash;
    UserDefaults::getAudioFromUserdefaults(audioFxEnabled, musicEnabled);
    fitToCatalogue();
}

void Gamedata::fitToCatalogue() {
    GameConfig& config = GameConfig::getInstance();
    for (int world = static_cast<int>(unlockedWorlds.size()); world < config.getWorldCount(); ++world) {
        unlockedWorlds.push_back(world == 0 ? 1 : 0);
    }
    for (int world = 0; world < config.getWorldCount(); ++world) {
        auto levels = static_cast<size_t>(config.getLevelCountForWorld(world));
        std::vector<int32_t>& unlocked = unlockedLevels[world];
        std::vector<int32_t>& stars = starMap[world];
        if (unlocked.empty() && levels > 0) unlocked.push_back(1);
        if (unlocked.size() < levels) unlocked.resize(levels, 0);
        if (stars.size() < levels) stars.resize(levels, 0);
    }
}

void Gamedata::loadData() {
    fitToCatalogue();
    playerReviveCash = UserDefaults::getReviveCashFromUserdefaults(playerReviveCash);
    playerTotalCash = UserDefaults::getTotalCashFromUserdefaults(playerTotalCash);
    playerId = UserDefaults::getPlayerIdFromUserdefaults(playerId);
    sharingRewards = UserDefaults::getSharingRewardsFromUserdefaults();
    const Constants& keys = Constants::getInstance();
    for (auto& [world, levels] : unlockedLevels) {
        loadRecord(worldKey(keys.unlockedLevelKey, world), levels);
        loadRecord(worldKey(keys.starsKey, world), starMap[world]);
    }
    loadRecord(keys.unlockedWorldKey, unlockedWorlds);
}

void Gamedata::saveData() {
    const Constants& keys = Constants::getInstance();
    std::vector<engine::SettingsStore::Entry> records;
    for (const auto& [world, levels] : unlockedLevels) {
        records.push_back({worldKey(keys.unlockedLevelKey, world), encodeRecord(levels)});
    }
    records.push_back({keys.unlockedWorldKey, encodeRecord(unlockedWorlds)});
    UserDefaults::writeRecordsToUserdefaults(records);
}

bool Gamedata::isWorldUnlocked(int world) {
    int32_t* flag = entryAt(unlockedWorlds, world);
    return flag && *flag == 1;
}

bool Gamedata::isLevelUnlocked(int world, int level) {
    int32_t* flag = entryAt(unlockedLevels, world, level);
    return flag && *flag == 1;
}

void Gamedata::unlockWorld(int world, int value) {
    int32_t* flag = entryAt(unlockedWorlds, world);
    if (!flag) return;
    *flag = value;
    saveData();
}

void Gamedata::unlockLevel(int world, int level, int value) {
    int32_t* flag = entryAt(unlockedLevels, world, level);
    if (!flag) return;
    *flag = value;
    saveData();
}

void Gamedata::getStarsForLevel(int world, int level, int& first, int& second, int& third) {
    int32_t* code = entryAt(starMap, world, level);
    if (!code) return;
    int32_t v = *code;
    if (v >= 100) {
        first = 1;
        v -= 100;
    }
    if (v >= 10) {
        second = 1;
        v -= 10;
    }
    if (v >= 1) third = 1;
}

void Gamedata::setStarMap(int world, int level, bool first, bool second, bool third) {
    int32_t* code = entryAt(starMap, world, level);
    if (!code) return;
    *code = (first ? 100 : 0) + (second ? 10 : 0) + (third ? 1 : 0);
    UserDefaults::writeDataToUserdefaults(worldKey(Constants::getInstance().starsKey, world),
                                          encodeRecord(starMap[world]));
}

void Gamedata::setPlayerTotalCash(int cash) {
    playerTotalCash = cash;
    UserDefaults::saveCashToUserdefaults(cash);
}

void Gamedata::addPlayerTotalCash(int amount) {
    setPlayerTotalCash(saturate(int64_t{playerTotalCash} + amount));
}

void Gamedata::setRevive() {
    int multiply = GameConfig::getInstance().getGameplayConfig().revive_multiply;
    playerTotalCash = saturate(int64_t{playerTotalCash} - playerReviveCash);
    playerReviveCash = saturate(int64_t{playerReviveCash} * multiply);
    const Constants& keys = Constants::getInstance();
    UserDefaults::writeRecordsToUserdefaults(
        {{keys.playerCashKey, playerTotalCash}, {keys.playerReviveCashKey, playerReviveCash}});
}

void Gamedata::setPlayerId(int id) {
    playerId = id;
    UserDefaults::savePlayerToUserdefaults(id);
}

bool Gamedata::getSharingReward(std::string title) {
    auto found = sharingRewards.find(title);
    return found != sharingRewards.end() && found->second;
}

void Gamedata::setSharingReward(const std::string& title) {
    sharingRewards[title] = true;
    UserDefaults::saveSharingRewardsToUserdefaults(title);
}
