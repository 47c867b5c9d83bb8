// The level's HUD: built once the map's objects are counted, then kept in step with the rules.
#include "level/GameScene.h"
#include "level/HUD.h"
#include "objects/Player.h"
#include "util/Utility.h"

namespace {

std::string counter(int done, int total) {
    return Utility::numberToString(done) + "/" + Utility::numberToString(total);
}

}  // namespace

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
