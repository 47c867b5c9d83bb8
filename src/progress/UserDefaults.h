#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Data.h"
#include "engine/platform/SettingsStore.h"

// The saved-progress records in the engine's settings store: their keys, kinds and blob layout.
// Later versions must read what earlier ones wrote, so the keys never change (the cash key
// begins with a blank). Blobs are runs of 32-bit little-endian integers with no header.
class UserDefaults {
public:
    static void savePlayerToUserdefaults(int id);
    static void saveCashToUserdefaults(int cash);
    static void saveReviveCashToUserdefaults(int cash);
    static void saveAudioFxToUserdefaults(bool on);
    static void saveMusicFxToUserdefaults(bool on);
    // Stores true under "rewards" + title; a granted reward is never taken back.
    static void saveSharingRewardsToUserdefaults(std::string title);

    // The stored value, or fallback when the key is absent.
    static int getPlayerIdFromUserdefaults(int fallback);
    static int getTotalCashFromUserdefaults(int fallback);
    static int getReviveCashFromUserdefaults(int fallback);
    // Each argument is the default for its key on entry and the stored value on return.
    static void getAudioFromUserdefaults(bool& fx, bool& music);
    // One entry per configured sharing target: whether its reward was already granted.
    static std::map<std::string, bool> getSharingRewardsFromUserdefaults();

    static void writeDataToUserdefaults(std::string key, engine::Data blob);
    static engine::Data readDataFromUserdefaults(std::string key, engine::Data fallback);
    // Writes several records in one transaction: after a crash either all are stored or none.
    // False when the write failed.
    static bool writeRecordsToUserdefaults(const std::vector<engine::SettingsStore::Entry>& records);

    // Closes the store; the next access opens it again. Nothing stored is removed.
    static void reset();
};
