#pragma once

#include <string>

// The game's fixed vocabulary: interface fonts and sprite frames (looked up once in the
// configuration, by fixed resource keys), sound names, settings-store keys, map layer and group
// names, control and action names, the touch-control centres, the chosen resolution folder and
// the tile unit. Created on first use, after GameConfig (which it reads).
class Constants {
public:
    static Constants& getInstance();
    // The next getInstance() reads the configuration again; tests use it to start each case
    // afresh.
    static void destroyInstance();
    virtual ~Constants() = default;
    Constants(const Constants&) = delete;
    Constants& operator=(const Constants&) = delete;

    virtual std::string getTileSizeIdentifier() const { return tileSizeIdentifier; }
    // Start-up sets the chosen resolution folder; maps are read from "img/" + identifier + "/".
    virtual void setTileSizeIdentifier(std::string identifier);
    // The tile unit: 32, 64 or 128 by the design width of the chosen image folder (the visible
    // width in points while none is chosen), divided by the content scale factor. The folder's
    // width is looked up once per folder, and the unit kept while folder and factor stay.
    static int getOffset();

    // Fonts (file names).
    const std::string font1;
    const std::string buttonFont;
    const std::string titleFont;
    const std::string hudFont;
    const std::string subtitleFont;
    const std::string audioFileExtension = ".mp3";
    // Sprite-frame names.
    const std::string hudMoneySprite;
    const std::string hudPowerSprite;
    const std::string hudEnemySprite;
    const std::string arrowShootSprite;
    const std::string cloudSprite;
    const std::string crashCloudName = "ig_crashcloud";
    const std::string hitSprite;
    const std::string starSprite;
    const std::string lockSprite;
    const std::string noise2Sprite;
    const std::string arrowUpSprite;
    const std::string settingsButtonSprite;
    const std::string playButtonSprite;
    const std::string pauseButtonSprite;
    const std::string musicOnButtonSprite;
    const std::string musicOffButtonSprite;
    const std::string fxOnButtonSprite;
    const std::string fxOffButtonSprite;
    // Horizontal centres of the four touch controls, as fractions of the visible width.
    const float touchArea1X = 0.1f;
    const float touchArea2X = 0.2f;
    const float touchArea3X = 0.7f;
    const float touchArea4X = 0.9f;
    // Control-scheme names of GameConfig::getControlConfig.
    const std::string touchControl1 = "touch1";
    const std::string touchControl2 = "touch2";
    const std::string touchControl3 = "touch3";
    const std::string touchControl4 = "touch4";
    const std::string accelerometerControl1 = "accelerometer1";
    const std::string accelerometerControl2 = "accelerometer2";
    // Sound names of the configuration's audio table.
    const std::string shootSound = "shoot";
    const std::string jumpSound = "jump";
    const std::string endSound = "end";
    const std::string shakeSound = "shake";
    const std::string gameoverSound = "gameover";
    const std::string hitSound = "hit";
    const std::string explodeSound = "explode";
    const std::string startSound = "start";
    const std::string doubleJumpSound = "doublejump";
    const std::string stompSound = "stomp";
    const std::string changeSound = "change";
    const std::string breakSound = "break";
    const std::string poundSound = "pound";
    const std::string crushSound = "crush";
    const std::string buttonSound = "button";
    // Settings-store keys and key prefixes. The cash key really begins with a blank: stored
    // progress of earlier versions uses it.
    const std::string playerIdKey = "player_id";
    const std::string playerCashKey = " player_cash";
    const std::string playerReviveCashKey = "player_revive_cash";
    const std::string soundFxKey = "sound_fx";
    const std::string soundMusicKey = "sound_music";
    const std::string rewardsKey = "rewards";
    const std::string unlockedLevelKey = "unlocked_level";
    const std::string unlockedWorldKey = "unlocked_world";
    const std::string starsKey = "stars";
    // Values of a player character's additional button.
    const std::string attackAction = "attack";
    const std::string shootAction = "shoot";
    const std::string downAction = "down";
    // Layer and object-group names of the level maps.
    const std::string tileLayerName = "tileLayer";
    const std::string hazardLayerName = "hazardLayer";
    const std::string infoObjectsName = "infoObjects";
    const std::string gameObjectsName = "gameObjects";
    const std::string interactionObjectsName = "interactionObjects";
    // Types of the interaction objects the player reacts to.
    const std::string destroyInteraction = "destroy";
    const std::string jumpInteraction = "jump";
    const std::string climbInteraction = "climb";

    // Tile units by screen class.
    static constexpr int smallTileUnit = 32;
    static constexpr int mediumTileUnit = 64;
    static constexpr int largeTileUnit = 128;

private:
    Constants();

    float unitReferenceWidth();

    std::string tileSizeIdentifier;
    float folderWidth = 0;  // of the chosen folder's entry; 0 until looked up
    // The last unit worked out from the folder's width, and the factor it was divided by; every
    // object asks for the unit several times a frame.
    int offset = 0;
    float offsetScale = 0;
};
