/*
 * Keeps the player's progress in memory and sends its changes to the settings store. A stored
 * change alters the members first and then passes its entries to commit, which adds the pending
 * money and writes the lot in one transaction. If that fails, behind is set and the next commit
 * sends everyRecord instead of its own entries. After a write that held patches the tables are
 * read back, to pick up other copies' changes. fitToCatalogue must size the tables before
 * loadRecords, because decoding fills only entries that exist.
 */
#include "progress/Gamedata.h"

#include <algorithm>
#include <limits>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "progress/RecordBlob.h"
#include "progress/SaveNotice.h"
#include "progress/UserDefaults.h"

namespace {

// The entry at index, or null outside the table.
int32_t* entryAt(std::vector<int32_t>& table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// Uses find, not the index operator, so asking about an unknown world does not leave an empty
// table in the map for saveData to write.
int32_t* entryAt(std::map<int, std::vector<int32_t>>& tables, int world, int level) {
    auto found = tables.find(world);
    return found == tables.end() ? nullptr : entryAt(found->second, level);
}

// Money and prices stay within int instead of wrapping after many revives.
int32_t saturate(int64_t value) {
    // Callers must widen to 64 bits before they add or multiply; a sum that already wrapped in 32
    // bits could not be clamped here.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string worldKey(const std::string& prefix, int world) { return prefix + std::to_string(world); }

// The table's own encoding is the fallback, so a missing record decodes to the values already
// there. A record shorter than the table leaves the later entries alone.
void loadRecord(const std::string& key, std::vector<int32_t>& table) {
    decodeRecordInto(UserDefaults::readDataFromUserdefaults(key, encodeRecord(table)), table);
}

using Entry = engine::SettingsStore::Entry;

Entry levelRecord(int world, const std::vector<int32_t>& levels) {
    return {worldKey(Constants::getInstance().unlockedLevelKey, world), encodeRecord(levels)};
}

Entry starRecord(int world, const std::vector<int32_t>& stars) {
    return {worldKey(Constants::getInstance().starsKey, world), encodeRecord(stars)};
}

// Only the entry that changed: another copy of the game changing another entry keeps its
// change. Where the store has no such record yet, the whole table goes in.
Entry entryPatch(const std::string& key, const std::vector<int32_t>& table, int index) {
    const auto at = static_cast<size_t>(index);
    // Four bytes to an entry: index 3 is patched at byte 12.
    return {key, engine::SettingsStore::Patch{at * 4, encodeRecord({table[at]}), encodeRecord(table)}};
}

Gamedata* instance = nullptr;

}  // namespace

Gamedata& Gamedata::getInstance() {
    if (instance == nullptr) instance = new Gamedata();
    return *instance;
}

// References from an earlier getInstance() dangle after this and must be fetched again.
void Gamedata::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Sets up defaults only, apart from the audio switches, which are read from the store here; money,
// figure and tables wait for loadData.
Gamedata::Gamedata() {
    playerReviveCash = GameConfig::getInstance().getGameplayConfig().revive_start_cash;
    UserDefaults::getAudioFromUserdefaults(audioFxEnabled, musicEnabled);
    fitToCatalogue();
}

void Gamedata::fitToCatalogue() {
    GameConfig& config = GameConfig::getInstance();
    // Starts at the current size, so flags already held survive a second call. An empty table and
    // three worlds give 1, 0, 0.
    for (int world = static_cast<int>(unlockedWorlds.size()); world < config.getWorldCount(); ++world) {
        unlockedWorlds.push_back(world == 0 ? 1 : 0);
    }
    for (int world = 0; world < config.getWorldCount(); ++world) {
        auto levels = static_cast<size_t>(config.getLevelCountForWorld(world));
        std::vector<int32_t>& unlocked = unlockedLevels[world];
        std::vector<int32_t>& stars = starMap[world];
        // Must come before the resize, which would fill the table with zeros and leave the first
        // level locked. With three levels the table becomes 1 and then 1, 0, 0. A world without
        // levels stays empty, so its first level still opens once the catalogue has some.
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
    loadRecords();
    // Pending money and the failed-write mark belong to the state that was just replaced.
    unsavedCash = 0;
    behind = false;
    showSaveNotice(engine::SettingsStore::getInstance());
}

void Gamedata::saveData() {
    std::vector<Entry> records;
    for (const auto& [world, levels] : unlockedLevels) records.push_back(levelRecord(world, levels));
    records.push_back({Constants::getInstance().unlockedWorldKey, encodeRecord(unlockedWorlds)});
    commit(std::move(records));
}

// Leaves out the total cash, which commit writes as an addition so that another copy's coins
// survive. Rewards not granted are left out too, so they cannot overwrite a grant stored
// elsewhere.
std::vector<Entry> Gamedata::everyRecord() const {
    const Constants& keys = Constants::getInstance();
    std::vector<Entry> records;
    for (const auto& [world, levels] : unlockedLevels) records.push_back(levelRecord(world, levels));
    for (const auto& [world, stars] : starMap) records.push_back(starRecord(world, stars));
    records.push_back({keys.unlockedWorldKey, encodeRecord(unlockedWorlds)});
    records.push_back({keys.playerReviveCashKey, playerReviveCash});
    records.push_back({keys.playerIdKey, playerId});
    for (const auto& [title, granted] : sharingRewards) {
        if (granted) records.push_back({keys.rewardsKey + title, true});
    }
    return records;
}

void Gamedata::commit(std::vector<Entry> entries) {
    // Dropping the caller's entries loses nothing as long as every caller has updated the members
    // first; a new caller must do the same.
    if (behind) entries = everyRecord();
    const std::string& cashKey = Constants::getInstance().playerCashKey;
    // Comes after the replacement above, which would otherwise throw the money entry away.
    if (unsavedCash != 0) entries.push_back({cashKey, engine::SettingsStore::Addition{unsavedCash}});
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    if (!UserDefaults::writeRecordsToUserdefaults(entries)) {
        // unsavedCash is kept here: if 50 coins fail to land and 20 more follow, the next write
        // adds 70.
        behind = true;
        showSaveNotice(store);
        return;
    }
    behind = false;
    // What another copy of the game added or unlocked shows here too.
    if (unsavedCash != 0) playerTotalCash = store.getIntegerForKey(cashKey, playerTotalCash);
    // Cleared only now, because the line above needs it to tell whether money was part of this
    // write.
    unsavedCash = 0;
    // A patch touches one entry of a record whose other entries another copy may have changed, so
    // the tables are read again. Whole tables just written already match the store.
    const bool patched = std::any_of(entries.begin(), entries.end(), [](const Entry& entry) {
        return std::holds_alternative<engine::SettingsStore::Patch>(entry.value);
    });
    if (patched) loadRecords();
}

void Gamedata::loadRecords() {
    const Constants& keys = Constants::getInstance();
    for (auto& [world, levels] : unlockedLevels) {
        loadRecord(worldKey(keys.unlockedLevelKey, world), levels);
        loadRecord(worldKey(keys.starsKey, world), starMap[world]);
    }
    loadRecord(keys.unlockedWorldKey, unlockedWorlds);
}

// Changes memory only; a commit has to follow.
void Gamedata::addCash(int amount) {
    const int32_t before = playerTotalCash;
    playerTotalCash = saturate(int64_t{playerTotalCash} + amount);
    // Records the change that took effect, not the amount asked for. With a total of 2147483600,
    // adding 100 stops at 2147483647 and only 47 becomes pending.
    unsavedCash = saturate(int64_t{unsavedCash} + (int64_t{playerTotalCash} - before));
}

bool Gamedata::isWorldUnlocked(int world) {
    int32_t* flag = entryAt(unlockedWorlds, world);
    return flag && *flag == 1;
}

bool Gamedata::isLevelUnlocked(int world, int level) {
    int32_t* flag = entryAt(unlockedLevels, world, level);
    return flag && *flag == 1;
}

// An unchanged flag is not written again: a level end has already stored its unlock.
void Gamedata::unlockWorld(int world, int value) {
    int32_t* flag = entryAt(unlockedWorlds, world);
    // While behind is set even an unchanged flag goes on to commit, which gives the failed write
    // another try.
    if (!flag || (*flag == value && !behind)) return;
    *flag = value;
    commit({entryPatch(Constants::getInstance().unlockedWorldKey, unlockedWorlds, world)});
}

void Gamedata::unlockLevel(int world, int level, int value) {
    int32_t* flag = entryAt(unlockedLevels, world, level);
    if (!flag || (*flag == value && !behind)) return;
    *flag = value;
    commit({entryPatch(worldKey(Constants::getInstance().unlockedLevelKey, world), unlockedLevels[world], level)});
}

void Gamedata::getStarsForLevel(int world, int level, int& first, int& second, int& third) {
    int32_t* code = entryAt(starMap, world, level);
    if (!code) return;
    // Peels the digits from the top: 101 sets first and leaves 1, skips second, then sets third.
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
    commit({entryPatch(worldKey(Constants::getInstance().starsKey, world), starMap[world], level)});
}

void Gamedata::finishLevel(const LevelEnd& end) {
    const Constants& keys = Constants::getInstance();
    playerId = end.playerId;
    std::vector<Entry> entries = {{keys.playerIdKey, playerId}, {keys.playerReviveCashKey, playerReviveCash}};
    int32_t* code = entryAt(starMap, end.world, end.level);
    // A loss, or a level outside the star table, pays and unlocks nothing, but the figure and
    // revive price are still written.
    if (end.won && code) {
        addCash(end.coins);
        *code = (end.allCoins ? 100 : 0) + (end.allEnemies ? 10 : 0) + (end.fullLife ? 1 : 0);
        entries.push_back(entryPatch(worldKey(keys.starsKey, end.world), starMap[end.world], end.level));
        // The next level of the world, or after its last level the next world.
        if (int32_t* next = entryAt(unlockedLevels, end.world, end.level + 1)) {
            *next = 1;
            entries.push_back(
                entryPatch(worldKey(keys.unlockedLevelKey, end.world), unlockedLevels[end.world], end.level + 1));
        } else if (int32_t* world = entryAt(unlockedWorlds, end.world + 1)) {
            *world = 1;
            entries.push_back(entryPatch(keys.unlockedWorldKey, unlockedWorlds, end.world + 1));
        }
    }
    commit(std::move(entries));
}

void Gamedata::setPlayerTotalCash(int cash) {
    // Goes through the difference because the store takes additions: from 300 to 250 adds -50.
    // After the commit the total is the store's, which differs from cash if another copy changed
    // it meanwhile.
    addCash(saturate(int64_t{cash} - playerTotalCash));
    commit({});
}

void Gamedata::addPlayerTotalCash(int amount) {
    addCash(amount);
    commit({});
}

void Gamedata::setRevive() {
    int multiply = GameConfig::getInstance().getGameplayConfig().revive_multiply;
    // Taken at the old price, before it is multiplied: at price 100 and factor 2, 100 is paid and
    // the next revive costs 200. The negation is done in 64 bits because the lowest int has no
    // positive counterpart.
    addCash(saturate(-int64_t{playerReviveCash}));
    playerReviveCash = saturate(int64_t{playerReviveCash} * multiply);
    commit({{Constants::getInstance().playerReviveCashKey, playerReviveCash}});
}

void Gamedata::setPlayerId(int id) {
    playerId = id;
    commit({{Constants::getInstance().playerIdKey, id}});
}

bool Gamedata::getSharingReward(std::string title) {
    // A title without an entry answers false and is not added to the map.
    auto found = sharingRewards.find(title);
    return found != sharingRewards.end() && found->second;
}

// A reward of 0 stores the mark and leaves the money as it is.
void Gamedata::setSharingReward(const std::string& title) { grantSharingReward(title, 0); }

void Gamedata::grantSharingReward(const std::string& title, int reward) {
    sharingRewards[title] = true;
    addCash(reward);
    commit({{Constants::getInstance().rewardsKey + title, true}});
}
