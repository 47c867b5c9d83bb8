#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SettingsStore.h"

// The player's progress while the game runs: unlocked worlds and levels, star codes, money,
// revive price, player figure, audio switches and granted sharing rewards. Changes are written
// to the settings store when they are made (UserDefaults), each change in one transaction;
// loadData reads everything back once at start-up. A write that fails keeps the state in memory
// and the next write that lands stores all of it. Money is written as what was added, and a
// star or unlock as the one entry that changed, so two copies of the game on one store keep
// each other's coins and progress. The table sizes follow the world catalogue (GameConfig::parseGameObjects): they
// are sized at the first use and grown by loadData if the catalogue was read only afterwards.
//
// A star code is 100 × first star + 10 × second + third. World and level indices outside the
// catalogue are ignored (reads answer "locked" and "no stars").
// What a finished level changes.
struct LevelEnd {
    int world = 0;
    int level = 0;
    bool won = false;
    int coins = 0;  // paid when won
    bool allCoins = false;
    bool allEnemies = false;
    bool fullLife = false;
    int playerId = 0;
};

class Gamedata {
public:
    static Gamedata& getInstance();
    // The next getInstance() builds a fresh one; tests use it to start each case afresh.
    static void destroyInstance();
    Gamedata(const Gamedata&) = delete;
    Gamedata& operator=(const Gamedata&) = delete;

    // Replaces the state with what the store holds; entries the store lacks keep their values.
    void loadData();
    // Writes every level-unlock record and the world-unlock record, all in one transaction.
    void saveData();

    bool isWorldUnlocked(int world);
    bool isLevelUnlocked(int world, int level);
    void unlockWorld(int world, int value);
    void unlockLevel(int world, int level, int value);
    // Sets an output to 1 for each star earned; the others are left as they are.
    void getStarsForLevel(int world, int level, int& first, int& second, int& third);
    // Replaces the level's star code and writes the world's star record at once.
    void setStarMap(int world, int level, bool first, bool second, bool third);

    // Stores the figure and, for a win, the coins, the stars and the next level or world
    // unlocked, all in one transaction: a kill half-way can neither pay the coins without the
    // stars nor leave the next level locked.
    void finishLevel(const LevelEnd& end);

    void setPlayerTotalCash(int cash);
    // Adds earned money and stores it; the sum holds at the int limits instead of wrapping.
    void addPlayerTotalCash(int amount);
    // Pays the revive price and multiplies it; both new values are written at once, so quitting
    // right after a revive cannot give the money back.
    void setRevive();
    void setPlayerId(int id);
    bool getSharingReward(std::string title);
    // Marks the target's reward as granted, in memory and in the store.
    void setSharingReward(const std::string& title);
    // Pays the reward once and marks it granted, both in one transaction.
    void grantSharingReward(const std::string& title, int reward);
    // Whether every change so far is in the store.
    bool isSaved() const { return !behind; }

    virtual int getPlayerId() const { return playerId; }
    virtual int getPlayerTotalCash() const { return playerTotalCash; }
    virtual int getPlayerReviveCash() const { return playerReviveCash; }
    // The switches change in memory only; their callers store them (UserDefaults).
    virtual bool getAudioFxEnabled() const { return audioFxEnabled; }
    virtual void setAudioFxEnabled(bool enabled) { audioFxEnabled = enabled; }
    virtual bool getMusicEnabled() const { return musicEnabled; }
    virtual void setMusicEnabled(bool enabled) { musicEnabled = enabled; }

    const std::vector<int32_t>& getUnlockedWorlds() const { return unlockedWorlds; }
    const std::map<int, std::vector<int32_t>>& getUnlockedLevels() const { return unlockedLevels; }
    const std::map<int, std::vector<int32_t>>& getStarMap() const { return starMap; }

private:
    Gamedata();
    virtual ~Gamedata() = default;
    // Adds the worlds and levels the tables lack (world 0 and every first level unlocked).
    void fitToCatalogue();
    void addCash(int amount);
    // Writes the entries and the money added since the last landed write in one transaction;
    // after a failed write, everything instead, so the store catches up.
    void commit(std::vector<engine::SettingsStore::Entry> entries);
    std::vector<engine::SettingsStore::Entry> everyRecord() const;
    // The unlock and star tables as the store has them.
    void loadRecords();

    std::vector<int32_t> unlockedWorlds;
    std::map<int, std::vector<int32_t>> unlockedLevels;
    std::map<int, std::vector<int32_t>> starMap;
    std::map<std::string, bool> sharingRewards;
    int32_t playerId = 0;
    int32_t playerTotalCash = 0;
    int32_t playerReviveCash = 0;
    int32_t unsavedCash = 0;  // added since the last write that landed
    bool behind = false;      // a write failed: the store lacks some of the above
    bool audioFxEnabled = true;
    bool musicEnabled = true;
};
