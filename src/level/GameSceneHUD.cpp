// The level's HUD: built once the map's objects are counted, then kept in step with the rules.
#include "engine/platform/Director.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "objects/Player.h"
#include "util/Utility.h"

namespace {

std::string counter(int done, int total) {
    return Utility::numberToString(done) + "/" + Utility::numberToString(total);
}

}  // namespace

// Needs the player placed and the coins and enemies counted, so initTmxObjects calls it last;
// fitToScreen calls it again for a new size.
bool GameScene::initHUD() {
    hud = HUD::createLayer(counter(coinsCollected, coinsTotal), counter(enemiesKilled, enemiesTotal));
    if (hud == nullptr) return refuse(mapFile + ": the HUD could not be built");
    addChild(hud, 10);
    initPauseButton(hud->getTopRowScale());
    hud->setAdditionalButton(player->getAdditionalButton());
    return true;
}

void GameScene::showCoins() { hud->setCoins(counter(coinsCollected, coinsTotal)); }

void GameScene::showEnemies() { hud->setEnemies(counter(enemiesKilled, enemiesTotal)); }

void GameScene::showLife() { hud->setLife(player->getLife()); }

void GameScene::fitToScreen() {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    if (visible.width == builtFor.width && visible.height == builtFor.height) return;
    builtFor = visible;
    if (hud != nullptr) hud->removeFromParent();
    if (pauseCorner != nullptr) pauseCorner->removeFromParent();
    // Cleared so that a failed rebuild leaves null, not pointers to removed nodes.
    hud = nullptr;
    pauseCorner = nullptr;
    if (initHUD()) {
        // The new HUD has its coin and enemy counts from initHUD; time and life have to be put
        // back here.
        hud->setTime(elapsedTime);
        showLife();
    }
    // The old follow action must go first, or two would move the game layer.
    gameLayer->stopActionByTag(followTag);
    followPlayer();
    fitPopupsToScreen();
}
