// The running level: the per-frame loop and the rules the game objects report to.
#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "level/BackgroundNode.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "level/LevelFile.h"
#include "level/Shake.h"
#include "objects/AnimationHelper.h"
#include "objects/Bullet.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/Upgrade.h"
#include "progress/Gamedata.h"
#include "util/Utility.h"

namespace {

constexpr int hitProtectionFrames = 55;
constexpr float reenableDelay = 2.0f;
// A figure's death may be drawn slow; the player is not kept waiting for the card longer.
constexpr float longestDeathShown = 1.2f;

int configuredLife() { return GameConfig::getInstance().getGameplayConfig().player_life; }

}  // namespace

void GameScene::update(float dt) {
    fitToScreen();
    if (paused) return;
    updateTutorial();
    keepHintOnScreen();
    elapsedTime += dt;
    hud->setTime(elapsedTime);
    if (background != nullptr) background->update(dt);
    if (player->getPositionY() <= 0) {
        playerLost();  // fell out through the bottom of the map
        return;
    }
    stepObjects(dt);
}

void GameScene::stepObjects(float dt) {
    // The copy keeps every object alive while objects remove themselves or others.
    for (const engine::RefPtr<GameObject>& object : getGameObjectVector()) object->update(dt);
}

bool GameScene::playerIsWithinOneScreenOf(const engine::Vec2& p) const {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 q = getPlayerPosition();
    return p.x - vs.width < q.x && q.x < p.x + vs.width && p.y - vs.height < q.y && q.y < p.y + vs.height;
}

void GameScene::playerHitByEnemyCallback() {
    if (player->getHit() > 0) return;
    player->setHit(hitProtectionFrames);
    if (isUpgradedFigure()) {
        upgradePlayer(0);  // an upgraded figure falls back to figure 0 and loses no life
        player->showHurt();
    } else if (!player->decreaseLife()) {
        playerLost();
    }
    showLife();
    flashCrashRectangle();
    player->runAction(AnimationHelper::blinkAnimation());
}

void GameScene::flashEffect(engine::Node* node, float in, float out) {
    node->setVisible(true);
    node->runAction(engine::Sequence::create({engine::FadeIn::create(in), engine::FadeOut::create(out)}));
}

bool GameScene::isUpgradedFigure() const { return !player->getUpgrade().empty(); }

void GameScene::flashCrashRectangle() {
    crashRectangle->setVisible(true);
    crashRectangle->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.01f), engine::FadeOut::create(0.01f), engine::FadeIn::create(0.01f),
         engine::FadeOut::create(0.01f), engine::Hide::create()}));
}

void GameScene::upgradePlayer(int figure) {
    Prototypes& prototypes = Prototypes::getInstance();
    if (figure < 0 || figure >= prototypes.getPlayerCount()) {
        engine::log("level", "an upgrade names figure " + std::to_string(figure) +
                                 ", which json/characters/player.json does not define; ignored");
        return;
    }
    const engine::RefPtr<Player> figurePlayer = takeFigure(figure);
    if (!figurePlayer) return;
    const engine::RefPtr<Player> old(player);
    const engine::Vec2 p = old->getPosition();
    old->setDisabled(true);
    old->removeAmmo();
    old->removeFromParent();
    player = figurePlayer.get();
    player->setPosition(p);
    // The move held into the pickup goes on with the new figure.
    player->setHeadingState(old->getHeadingState());
    player->setMovementState(old->getMovementState());
    addBullets(player);
    gameLayer->addChild(player, 3);
    gameLayer->stopAllActions();
    gameLayer->runAction(Shake::create(0.05f, 4, 4));
    followPlayer();
    player->runAction(AnimationHelper::blinkAnimation());
    hud->setAdditionalButton(player->getAdditionalButton());
    AudioPlayer::playFx(Constants::getInstance().changeSound);
    // The new figure starts with its full life, which the icons must show too.
    showLife();
}

void GameScene::showCrashCloud() {
    gameLayer->runAction(Shake::create(0.1f, 3, 3));
    puffSprite->setPosition(player->getPositionX(),
                            player->getPositionY() - tileMap->getTileSize().height / 8);
    flashEffect(puffSprite, 0.15f, 0.15f);
    AudioPlayer::playFx(Constants::getInstance().poundSound);
}

void GameScene::explodeGameObject(GameObject* object) {
    if (!playerIsWithinOneScreenOf(object->getPosition())) return;
    engine::Sprite* cloud = takeCrashCloud(Utility::pickCrashCloud());
    if (cloud != nullptr) {
        cloud->setPosition(object->getPosition());
        cloud->setVisible(true);
        gameLayer->addChild(cloud);
        // Removed once faded, so a long level does not pile up hidden clouds.
        cloud->runAction(
            engine::Sequence::create({engine::FadeIn::create(0.1f), engine::FadeOut::create(0.4f),
                                      engine::Hide::create(), engine::RemoveSelf::create()}));
    }
    AudioPlayer::playFx(Constants::getInstance().explodeSound);
}

// Clouds that have faded and left the layer are used again, so that explosions make no sprites.
engine::Sprite* GameScene::takeCrashCloud(int image) {
    std::vector<engine::RefPtr<engine::Sprite>>& kept =
        crashClouds[static_cast<size_t>(image - 1) % crashClouds.size()];
    for (const engine::RefPtr<engine::Sprite>& cloud : kept) {
        if (cloud->getParent() != nullptr) continue;
        cloud->setOpacity(255);
        cloud->setVisible(false);
        return cloud.get();
    }
    engine::Sprite* cloud = Utility::createCrashCloud(image);
    if (cloud != nullptr) kept.emplace_back(cloud);
    return cloud;
}

void GameScene::destroyGameObject(GameObject* object) {
    object->setDisabled(true);
    hitFlash->setPosition(object->getPosition());
    flashEffect(hitFlash, 0.1f, 0.1f);
    if (object->decreaseLife()) {
        object->setDisabled(true);
        // Held here until it is enabled again: a callback holding it itself would live on the heap.
        recovering.emplace_back(object);
        runAction(engine::Sequence::create({engine::DelayTime::create(reenableDelay),
                                            engine::CallFunc::create([this, object] { recover(object); })}));
        return;
    }
    object->showDestroyAnimationAndRemove();
    enemiesKilled += 1;
    showEnemies();
    AudioPlayer::playFx(Constants::getInstance().hitSound);
}

void GameScene::disableGameobject(bool disabled, GameObject* object) { object->setDisabled(disabled); }

void GameScene::recover(GameObject* object) {
    disableGameobject(false, object);
    const auto held = std::find(recovering.begin(), recovering.end(), object);
    if (held == recovering.end()) return;
    // The last one goes last: the object may be held twice (hit again meanwhile).
    std::swap(*held, recovering.back());
    recovering.pop_back();
}

int GameScene::getSecretsFound() const {
    // A taken upgrade is disabled for good; one waiting (a heart at full life) is not.
    return static_cast<int>(std::count_if(secrets.begin(), secrets.end(),
                                          [](const Upgrade* secret) { return secret->getDisabled(); }));
}

void GameScene::increaseMoney() {
    coinsCollected += 1;
    showCoins();
}

void GameScene::increaseLife() {
    player->increaseLife();
    showLife();
}

void GameScene::playerLost() {
    player->stopAllActions();
    player->showDeath();
    AudioPlayer::stopMusic();
    AudioPlayer::playFx(Constants::getInstance().gameoverSound);
    if (paused) return;
    paused = true;
    // The level holds still while the death plays out; a card shown at once would cover it.
    const float deathSeconds = std::min(player->playingAnimationSeconds(), longestDeathShown);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(deathSeconds), engine::CallFunc::create([this] { answerLoss(); })}));
}

void GameScene::answerLoss() {
    if (Gamedata::getInstance().getPlayerTotalCash() < Gamedata::getInstance().getPlayerReviveCash()) {
        gameOverCallback(false);
    } else {
        offerRevive();
    }
}

void GameScene::offerRevive() {
    if (!levelFile.empty()) {
        gameOverCallback(false);  // a designer's run spends no money on revives
        return;
    }
    // The scene's own actions (the re-enabling of struck enemies) run on: dropped, they would leave
    // such an enemy frozen for good after a revive, never to be destroyed, and the enemy star lost.
    outcome = OutcomeEnum::LOST;
    showRevivePopup();
}

void GameScene::gameOverCallback(bool won) {
    if (levelEnded) return;
    levelEnded = true;
    stopAllActions();
    AudioPlayer::stopMusic();
    if (won) AudioPlayer::playFx(Constants::getInstance().endSound);
    if (!levelFile.empty()) {
        // A map file is no level of the catalogue: nothing is saved, and after a look at the end
        // it plays again from the start.
        paused = true;
        outcome = won ? OutcomeEnum::WON : OutcomeEnum::LOST;
        runAction(engine::Sequence::create({engine::DelayTime::create(2), engine::CallFunc::create([] {
                                                std::string error;
                                                reloadLevelFile(LevelFileRestart::AT_START, error);
                                            })}));
        return;
    }
    Gamedata::getInstance().finishLevel({world, level, won, coinsCollected, coinsCollected == coinsTotal,
                                         enemiesKilled == enemiesTotal, player->getLife() == configuredLife(),
                                         player->getId()});
    paused = true;
    outcome = won ? OutcomeEnum::WON : OutcomeEnum::LOST;
    showGameOverPopup(won);
}

void GameScene::resumeSceneCallback(ResumeTypeEnum type) {
    switch (type) {
        case REVIVE_BOUGHT:
            resumeReviveGame();
            break;
        case RESUME_AFTER_PAUSE:
            paused = false;
            applyHeldDirection();
            break;
        case GAME_OVER:
            gameOverCallback(false);
            break;
        case START_AFTER_LEVEL_INFO:
            dropLevelInfo();  // a start from elsewhere: the card must not start it again
            startPlaying();
            break;
        default:
            break;
    }
}

void GameScene::startPlaying() {
    paused = false;
    AudioPlayer::playMusicForWorld(world);
    scheduleUpdate();
    applyHeldDirection();
}

void GameScene::dissmisLevelinfoCallback() { startPlaying(); }

void GameScene::resumeReviveGame() {
    AudioPlayer::playMusicForWorld(world);
    paused = false;
    outcome = OutcomeEnum::PLAYING;
    player->restore();
    player->runAction(AnimationHelper::blinkAnimation());
    player->setLife(configuredLife());
    showLife();
    Gamedata::getInstance().setRevive();
}

void GameScene::menuPauseCallback(engine::Ref*) {
    if (paused) return;
    paused = true;
    showPausePopup();
}

void GameScene::applicationDidEnterBackground() {
    // An ended level has nothing left to run: restarted under its end popup, it could be lost
    // again and offer a paid revive after a win.
    // A level held by a popup (card, pause, offer) stays held by it: run on under the popup, the
    // level would take the keys meant for the popup's buttons.
    if (levelEnded || paused) return;
    menuPauseCallback(nullptr);
}
