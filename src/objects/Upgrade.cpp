#include "objects/Upgrade.h"

#include "audio/AudioPlayer.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "util/Utility.h"

Upgrade* Upgrade::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Upgrade(), frameName);
}

Upgrade* Upgrade::create(const UpgradeDef& def, const AnimationMap& animations) {
    Upgrade* upgrade = createWithSpriteFrameName(def.frame);
    if (upgrade == nullptr) return nullptr;
    upgrade->takeOver(def.frame, animations);
    upgrade->actions = def.actions;
    upgrade->startIdleAnimation();
    return upgrade;
}

Upgrade* Upgrade::clone(LevelContext* level) const {
    UpgradeDef def;
    def.frame = type;
    def.actions = actions;
    Upgrade* upgrade = create(def, animations);
    if (upgrade != nullptr) upgrade->levelContext = level;
    return upgrade;
}

void Upgrade::update(float) {
    onGround = true;
    desiredPosition = getPosition();
    playerCollision();
}

bool Upgrade::playerCollision() {
    if (!GameObject::playerCollision() || levelContext == nullptr || levelContext->getPlayer() == nullptr)
        return false;
    Player* player = levelContext->getPlayer();
    if (!Utility::getBoundingBox(player).intersectsRect(Utility::getBoundingBox(this))) return false;
    if (actions.life >= 1) {
        // At full life the upgrade stays for later.
        if (player->getLife() == GameConfig::getInstance().getGameplayConfig().player_life) return true;
        collect();
        levelContext->increaseLife();
        playAudio();
        return true;
    }
    if (actions.money >= 1) {
        collect();
        levelContext->increaseMoney();
        playAudio();
        return true;
    }
    if (actions.gameover) {
        levelContext->gameOverCallback(true);
        return true;
    }
    if (actions.playerId >= 1) return applyFigureChange();
    return false;
}

bool Upgrade::applyFigureChange() {
    if (levelContext->getPlayer()->getId() == actions.playerId) return true;
    collect();
    levelContext->upgradePlayer(actions.playerId);
    playAudio();
    return true;
}

void Upgrade::collect() {
    setDisabled(true);  // never taken twice
    runAction(engine::Spawn::create(
        {engine::ScaleTo::create(0.3f, 2.0f),
         engine::Sequence::create({engine::FadeOut::create(0.3f), engine::Hide::create()})}));
}

void Upgrade::playAudio() const {
    if (!actions.audio.empty()) AudioPlayer::playFx(actions.audio);
}

void Upgrade::setObstacle(ObstacleStateEnum) {}

bool Upgrade::shootOrAttackCollision(GameObject*) { return false; }

void Upgrade::goToSleep() { goToSleepFarFromPlayer(); }

void Upgrade::wakeUp() { wakeUpNearPlayer(); }
