/*
 * Maps each kind of progress to its key and passes it to the settings store, holding no state of
 * its own. Gamedata reads through the getters at start-up, giving its current values as fallbacks,
 * and writes through writeRecordsToUserdefaults, whose result tells it whether to try again. The
 * single-value setters report nothing back.
 */
#include "progress/UserDefaults.h"

#include "config/Constants.h"
#include "config/GameConfig.h"

namespace {

// Fetched on each use and not kept, because reset destroys the current store and a saved reference
// would dangle.
engine::SettingsStore& store() { return engine::SettingsStore::getInstance(); }

const Constants& keys() { return Constants::getInstance(); }

}  // namespace

void UserDefaults::savePlayerToUserdefaults(int id) { store().setIntegerForKey(keys().playerIdKey, id); }

// Replaces the stored total, unlike Gamedata::commit, which adds to it, so coins another copy
// added are overwritten.
void UserDefaults::saveCashToUserdefaults(int cash) { store().setIntegerForKey(keys().playerCashKey, cash); }

void UserDefaults::saveReviveCashToUserdefaults(int cash) {
    store().setIntegerForKey(keys().playerReviveCashKey, cash);
}

void UserDefaults::saveAudioFxToUserdefaults(bool on) { store().setBoolForKey(keys().soundFxKey, on); }

void UserDefaults::saveMusicFxToUserdefaults(bool on) { store().setBoolForKey(keys().soundMusicKey, on); }

void UserDefaults::saveSharingRewardsToUserdefaults(std::string title) {
    store().setBoolForKey(keys().rewardsKey + title, true);
}

int UserDefaults::getPlayerIdFromUserdefaults(int fallback) {
    return store().getIntegerForKey(keys().playerIdKey, fallback);
}

int UserDefaults::getTotalCashFromUserdefaults(int fallback) {
    return store().getIntegerForKey(keys().playerCashKey, fallback);
}

int UserDefaults::getReviveCashFromUserdefaults(int fallback) {
    return store().getIntegerForKey(keys().playerReviveCashKey, fallback);
}

void UserDefaults::getAudioFromUserdefaults(bool& fx, bool& music) {
    fx = store().getBoolForKey(keys().soundFxKey, fx);
    music = store().getBoolForKey(keys().soundMusicKey, music);
}

std::map<std::string, bool> UserDefaults::getSharingRewardsFromUserdefaults() {
    std::map<std::string, bool> rewards;
    // Walks the configured targets, so a reward stored for a title no longer configured does not
    // appear in the result.
    for (const SharingConfig& target : GameConfig::getInstance().getSharingconfig()) {
        rewards[target.title] = store().getBoolForKey(keys().rewardsKey + target.title, false);
    }
    return rewards;
}

void UserDefaults::writeDataToUserdefaults(std::string key, engine::Data blob) {
    store().setDataForKey(key, blob);
}

engine::Data UserDefaults::readDataFromUserdefaults(std::string key, engine::Data fallback) {
    return store().getDataForKey(key, fallback);
}

// Gamedata::commit relies on this result: on false it keeps the pending money and sends every
// record next time.
bool UserDefaults::writeRecordsToUserdefaults(const std::vector<engine::SettingsStore::Entry>& records) {
    return store().setValues(records);
}

void UserDefaults::reset() {
    // A copy: setPath destroys the store that owns the path string.
    std::string path = store().getPath();
    engine::SettingsStore::setPath(path);
}
