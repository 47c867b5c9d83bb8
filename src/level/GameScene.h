#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "config/ControlActions.h"
#include "engine/base/RefPtr.h"
#include "engine/base/ValueMap.h"
#include "engine/scene/Layer.h"
#include "level/LevelHandOver.h"
#include "objects/LevelContext.h"

namespace engine {
class DrawNode;
class Label;
class Node;
class Scene;
class Sprite;
class TileMap;
class Touch;
struct Acceleration;
enum class KeyCode : int;
}  // namespace engine
class BackgroundNode;
class GameObject;
class HUD;
class Player;
class Popup;
class Upgrade;

// The layer of one running level: loads the level's map, turns its objects into clones of the
// character prototypes, follows the player with the camera, runs every object's frame step and
// carries out the rules the objects report (hits, kills, pickups, figure changes, the end).
//
// The layer owns nothing directly: every node is a child in the scene graph, and the pointer
// members are non-owning references to such children.
class GameScene : public engine::Layer, public LevelContext, public LevelHandOver {
public:
    // How the level stands, for reports and the popups.
    enum class OutcomeEnum { PLAYING, WON, LOST };

    // The tag of the level's layer inside its scene; the background handler finds it by this.
    static constexpr int levelTag = 998;

    // A new scene holding the level, paused until resumeSceneCallback(3). Null when the level
    // cannot be played (no such level, a map that does not load, no player object); the reason,
    // naming the map file, is logged and given in `error` when there is one.
    // The level shows its information card first, unless `withLevelInfo` is false (the
    // launcher's direct start).
    static engine::Scene* createScene(int world, int level, bool withLevelInfo = true,
                                      std::string* error = nullptr);
    // The same for a map file of the editor's (small tiles, enlarged to the chosen image folder's),
    // played in `world`, or with world -1 in the world its "world" property names (from 0; else
    // the world whose sheets hold its tiles, else the first). It is no level of the catalogue (its
    // level is -1): its end saves nothing and shows no popup, and restarting it reads the file
    // again (level/LevelFile).
    static engine::Scene* createSceneFromFile(const std::string& path, int world,
                                              std::string* error = nullptr);
    // The level layer of the running scene, or null when no level runs.
    static GameScene* getRunningLevel();
    const std::string& getLevelFile() const { return levelFile; }

    // Accessors for the game objects.
    Player* getPlayer() const override { return player; }
    engine::TileMap* getTileMap() const override { return tileMap; }
    engine::Vec2 getPlayerPosition() const override;
    virtual int getLevelID() const { return level; }
    int getWorldID() const { return world; }
    // The children of the object layer, each retained while the copy lives, so removals during
    // the caller's loop are safe.
    ObjectSnapshot getGameObjectVector() const override;
    void addGameObject(GameObject* object, const engine::Vec2& point);

    // The loop.
    void update(float dt) override;

    // Rules the objects invoke (LevelContext).
    void playerHitByEnemyCallback() override;
    void playerLost() override;
    void destroyGameObject(GameObject* object) override;
    void disableGameobject(bool disabled, GameObject* object) override;
    void explodeGameObject(GameObject* object) override;
    void showCrashCloud() override;
    void increaseMoney() override;
    void increaseLife() override;
    void upgradePlayer(int figure) override;
    void gameOverCallback(bool won) override;

    // Hand-overs from the popups and the application.
    void menuPauseCallback(engine::Ref* sender);
    void resumeSceneCallback(ResumeTypeEnum type) override;
    bool hasStarted() const override { return isUpdateScheduled(); }
    void resumeReviveGame();
    void dissmisLevelinfoCallback();
    virtual void applicationDidEnterBackground();
    // The popups over the level (GameScenePopups.cpp).
    void showLevelInfo();
    void showPausePopup();
    void showRevivePopup();
    void showGameOverPopup(bool won);

    // Controls.
    void handleTouch(const engine::Touch* touch, bool moved);
    void handleTouchesEnded(const std::vector<engine::Touch*>& touches);
    void handleTouchArea(const std::string& action, bool moved);
    void actionLeft();
    void actionRight();
    void actionUp(bool moved);
    void actionDown(bool moved);
    void onKeyPressed(engine::KeyCode key);
    void onKeyReleased(engine::KeyCode key);
    // Moves the player along a direction key held while the level was not listening.
    void applyHeldDirection();
    void onAcceleration(const engine::Acceleration& acceleration);
    // The touch band ("touch1" to "touch4") of a fraction of the visible width.
    static std::string touchAreaForFraction(float fraction);

    // State, for the HUD, the popups and reports.
    bool isPaused() const { return paused; }
    OutcomeEnum getOutcome() const { return outcome; }
    double getElapsedTime() const { return elapsedTime; }
    int getEnemiesKilled() const { return enemiesKilled; }
    int getEnemiesTotal() const { return enemiesTotal; }
    int getCoinsCollected() const { return coinsCollected; }
    int getCoinsTotal() const { return coinsTotal; }
    // Coins, hearts and bubbles the map marks secret, and how many of them were taken.
    int getSecretsFound() const;
    int getSecretsTotal() const { return static_cast<int>(secrets.size()); }
    engine::Node* getGameLayer() const { return gameLayer; }
    HUD* getHUD() const { return hud; }
    BackgroundNode* getBackground() const { return background; }
    // The label of the hint showing, else of the one shown last (at first the map's first hint);
    // null when the map has no hints.
    engine::Label* getTutorialLabel() const { return tutorialLabel; }

    // Shows the hint of an "infoObjects" object near the player; the first step of a frame.
    void updateTutorial();
    // Takes a showing hint away (a popup opens over the level).
    void hideTutorial();
    // Keeps a showing hint inside the screen's safe area as the camera moves.
    void keepHintOnScreen();

protected:
    GameScene() = default;
    bool init() override;
    void initInput();
    // The touch band (0 to 3) of a fraction of the visible width.
    static size_t bandForFraction(float fraction);
    void handleControl(ControlActionEnum action, bool moved);
    void initPauseButton(float scale);
    // After the window changed shape: the HUD, the pause button, the camera and any popup laid
    // out again for the new visible size.
    void fitToScreen();
    void fitPopupsToScreen();
    // The tag of the camera's follow action, replaced when the screen changes shape.
    static constexpr int followTag = 0x464F;
    void initCrashRectangle();
    void initEffectSprites();
    void initTutorialLabel();
    // A hint's label for one wording, and the width it was laid out to wrap at (0: not yet).
    struct HintLabel {
        engine::Label* label = nullptr;
        std::string text;
        float widest = 0;
    };
    // A hint of the map at its map point; the keys wording only where the language has one.
    struct PreparedHint {
        int x = 0;
        int y = 0;
        HintLabel plain;
        HintLabel keys;
    };
    void prepareHints();
    // A clone of every figure the level's pickups can change to, made at load so that a figure
    // change builds no nodes while the level runs.
    void prepareFigures();
    // Crash clouds and action entries made at load, for the effects of events while it runs.
    void prepareEffects();
    engine::RefPtr<Player> takeFigure(int figure);
    static void layOutHint(HintLabel& hint, float widest);
    bool initHUD();
    // The HUD's counters and life icons, from the scene's state.
    void showCoins();
    void showEnemies();
    void showLife();

    // Loading, in this order; each false refuses the level with the reason in loadError.
    bool loadMap();
    static engine::Scene* createLevelScene(int world, int level, const std::string& levelFile,
                                           std::string* error);
    bool initTiledMap();
    bool initCatalogueMap();
    bool initFileMap();
    bool initTmxObjects();
    void placeObject(const std::string& name, const engine::Vec2& point, const engine::ValueMap& object);
    bool placePlayer(const engine::Vec2& point);
    void addBullets(const GameObject* object);
    void followPlayer();
    bool refuse(const std::string& reason);

    void addPopup(Popup* popup);
    // Takes away an information card still waiting, when the level starts some other way.
    void dropLevelInfo();

    void stepObjects(float dt);
    engine::Sprite* takeCrashCloud(int image);
    // A hit object that survived is enabled again (and no longer held for it).
    void recover(GameObject* object);
    void flashCrashRectangle();
    // Shows an effect sprite and fades it in and out.
    static void flashEffect(engine::Node* node, float in, float out);
    // After a death has played: the revive offer when the player can pay for it, else the end.
    void answerLoss();
    void offerRevive();
    void startPlaying();
    bool isUpgradedFigure() const;
    bool playerIsWithinOneScreenOf(const engine::Vec2& p) const;

    HUD* hud = nullptr;
    engine::Node* pauseCorner = nullptr;  // the pause button's group
    engine::Size builtFor;                // the visible size the HUD and camera are laid out for
    BackgroundNode* background = nullptr;
    Player* player = nullptr;
    bool paused = false;
    engine::DrawNode* crashRectangle = nullptr;
    engine::Label* tutorialLabel = nullptr;  // the hint showing, or the one shown last
    engine::Node* hintLayer = nullptr;
    std::vector<PreparedHint> hints;
    float hintFontSize = 0;
    std::vector<std::vector<engine::RefPtr<Player>>> readyFigures;  // by figure
    std::vector<engine::RefPtr<engine::Node>> readyBullets;           // theirs, held until placed
    engine::Node* gameLayer = nullptr;
    mutable ObjectSnapshot::Pool snapshots;  // lists for getGameObjectVector, kept between frames
    engine::Sprite* puffSprite = nullptr;
    engine::Sprite* hitFlash = nullptr;
    std::array<std::vector<engine::RefPtr<engine::Sprite>>, 4> crashClouds;  // by image, for reuse
    std::vector<engine::RefPtr<GameObject>> recovering;  // hit, surviving, until enabled again
    engine::TileMap* tileMap = nullptr;
    double elapsedTime = 0;
    int world = 0;
    int enemiesKilled = 0;
    int enemiesTotal = 0;
    int coinsCollected = 0;
    int coinsTotal = 0;
    std::vector<const Upgrade*> secrets;  // children of gameLayer, hidden once taken
    int level = 0;
    OutcomeEnum outcome = OutcomeEnum::PLAYING;
    bool levelEnded = false;  // a level ends once: its money and stars are saved once
    std::string mapFile;
    std::string levelFile;  // the editor's map played, or empty for a level of the catalogue
    // What each touch band does, read from the controls once.
    std::array<ControlActionEnum, 4> bandActions{};
    std::string loadError;  // why the level was refused
};
