#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/CharacterDefs.h"
#include "config/ConfigRecords.h"
#include "config/WorldConfig.h"

class JsonDocument;
class JsonNode;

// Everything the game reads from its JSON files. Created on first use (during start-up), when it
// reads json/gameconfig.json and then the language file; the boot scene adds the world catalogue
// and the characters with parseGameObjects. Never re-read; lives until the process ends.
//
// Bad content never stops the game: a missing or invalid file keeps every default, a value of
// the wrong JSON type counts as absent, and each problem is reported once (ContentIssues.h).
class GameConfig {
public:
    static GameConfig& getInstance();
    // The next getInstance() reads the files afresh; tests use it to start each case afresh.
    // Constants and Gamedata read the configuration when they are built: drop them as well.
    static void destroyInstance();
    virtual ~GameConfig() = default;
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    virtual std::string getDeviceOrientation() const { return _deviceOrientation; }
    std::vector<SpriteResolutionConfig> getSpriteResolutions() { return _spriteResolutions; }
    std::vector<SharingConfig> getSharingconfig() { return _sharingTargets; }
    GameplayConfig getGameplayConfig() const { return _gameplay; }
    // An unknown name adds an empty record and returns it.
    ControlConfig getControlConfig(const std::string& name) { return _controls[name]; }
    // The stored record (not a copy); lives as long as the configuration.
    MainSceneConfig* getMainSceneConfig() { return &_mainScene; }
    int getLevelInfoPopupType() { return _levelInfoPopupAnimation; }
    int getMainSceneAnimation() { return _mainSceneAnimation; }
    std::string getPlayerCrashRectangleColor() { return _playerCrashRectangleColor; }
    std::string getBackgroundColor() { return _backgroundColor; }
    std::string getTextColor() { return _textColor; }
    // Unknown keys are added with an empty value, and "" is returned.
    std::string getFont(const std::string& key) { return _fonts[key]; }
    std::string getSprite(const std::string& key) { return _sprites[key]; }
    std::string getAudio(const std::string& key) { return _audio[key]; }
    // The same without a copy, for sounds played while a level runs.
    const std::string& audioFile(const std::string& key) { return _audio[key]; }
    std::map<std::string, std::string> getAudioMap() { return _audio; }
    std::vector<std::string> getSupportedLanguages() const { return _localizationLanguages; }

    // The text of the chosen language file under key; the key itself when the file lacks it.
    std::string getLocalizedString(std::string key);

    // Reads a content file through the engine's search paths (see JsonDocument).
    static JsonDocument parseJSON(const std::string& path);

    // Chooses the language file from the device language and the supported list, and reads it.
    void parseLocalizationJSON();
    // Reads the world catalogue and then the character files; called once by the boot scene.
    void parseGameObjects();
    void parseWorldJSON();
    // The character files, in the order parseGameObjects reads them (bullets first: the others
    // name bullets). An entry that cannot be built is reported and skipped; the others are
    // appended to the kind's definitions.
    void parseBulletJSON();
    void parseBlockJSON();
    void parsePlayerJSON();
    void parseEnemyJSON();
    void parseUpgradeJSON();

    // World catalogue. A world index the catalogue lacks is added as an empty world.
    std::map<int, WorldConfig> getWorldOverview() { return _worlds; }
    WorldConfig getWorldConfig(int world) { return _worlds[world]; }
    std::vector<std::string> getSpriteSheets(int world) { return _worlds[world].background.sprite_sheets; }
    std::vector<std::string> getBackgroundSprites(int world) {
        return _worlds[world].background.parallax_sprites;
    }
    // None for an index outside the world's colour list.
    std::optional<std::string> getWorldColors(int world, int index);
    std::string getMusicForWorld(int world) { return _worlds[world].audio; }
    int getWorldCount() const { return static_cast<int>(_worlds.size()); }
    int getLevelCountForWorld(int world) { return static_cast<int>(_worlds[world].levels.size()); }

    // Every character entry read so far, in reading order; of two entries with one name the
    // later counts. The prototypes made from them are in objects/Prototypes.h.
    const std::vector<BulletDef>& getBulletDefs() const { return _bulletDefs; }
    const std::vector<BlockDef>& getBlockDefs() const { return _blockDefs; }
    const std::vector<PlayerDef>& getPlayerDefs() const { return _playerDefs; }
    const std::vector<EnemyDef>& getEnemyDefs() const { return _enemyDefs; }
    const std::vector<UpgradeDef>& getUpgradeDefs() const { return _upgradeDefs; }
    // Tells configurations apart: every one made in the process gets a new number, so what was
    // made from an earlier one can be told to be stale.
    int getGeneration() const { return _generation; }

private:
    GameConfig();

    void parseGameConfigJSON();
    void parseUi(const JsonNode& ui);
    void parseUiColors(const JsonNode& colors);
    void parseUiAnimations(const JsonNode& animations);
    void parseUiMainScene(const JsonNode& mainscene);
    void parseSharing(const JsonNode& sharing);
    void parseControls(const JsonNode& controlsNode);
    void parseGameplay(const JsonNode& gameplayNode);
    void parseResources(const JsonNode& resources);
    void parseLocalizationList(const JsonNode& list);
    void parseSpriteResolutions(const JsonNode& resolutions);
    void parseOrientation(const JsonNode& orientation);

    std::vector<SharingConfig> _sharingTargets;
    GameplayConfig _gameplay;
    std::map<std::string, std::string> _fonts;
    std::map<std::string, std::string> _audio;
    std::map<std::string, std::string> _sprites;
    std::vector<BulletDef> _bulletDefs;
    std::vector<BlockDef> _blockDefs;
    std::vector<PlayerDef> _playerDefs;
    std::vector<EnemyDef> _enemyDefs;
    std::vector<UpgradeDef> _upgradeDefs;
    int _generation;
    std::map<int, WorldConfig> _worlds;
    MainSceneConfig _mainScene;
    int _levelInfoPopupAnimation = 0;
    int _mainSceneAnimation = 0;
    std::string _playerCrashRectangleColor = "FF000066";
    std::string _backgroundColor = "000000FF";
    std::string _textColor = "FFFFFFFF";
    std::vector<std::string> _localizationLanguages;
    std::vector<SpriteResolutionConfig> _spriteResolutions;
    std::map<std::string, ControlConfig> _controls;
    std::string _deviceOrientation = "landscape";
    // The chosen language file's texts; the first occurrence of a key wins.
    std::map<std::string, std::string> _localizedTexts;
};
