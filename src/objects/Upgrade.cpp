/*
 * Tests a collectible against the player on each update and, on a touch, applies the first effect
 * its actions name through the level context. Upgrades are built from a definition and an
 * animation map; clone uses an existing one as a template and ties the copy to a level. Without a
 * level context and a player no effect is applied. Life, money and figure changes also take the
 * upgrade out of play through collect.
 */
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
    upgrade->_actions = def.actions;
    upgrade->startIdleAnimation();
    return upgrade;
}

// Builds a new object through create, so nothing of the template's position or disabled state is
// passed on.
Upgrade* Upgrade::clone(LevelContext* level) const {
    UpgradeDef def;
    def.frame = _type;
    def.actions = _actions;
    Upgrade* upgrade = create(def, _animations);
    if (upgrade != nullptr) upgrade->_levelContext = level;
    return upgrade;
}

void Upgrade::update(float) {
    _onGround = true;
    _desiredPosition = getPosition();
    playerCollision();
}

// True means the touch was dealt with, not that the upgrade was taken: at full life it stays, yet
// the result is true. The order of the tests decides, so with life 1 and money 1 only the life
// counts.
bool Upgrade::playerCollision() {
    if (!GameObject::playerCollision() || _levelContext == nullptr || _levelContext->getPlayer() == nullptr)
        return false;
    Player* player = _levelContext->getPlayer();
    if (!Utility::getBoundingBox(player).intersectsRect(Utility::getBoundingBox(this))) return false;
    if (_actions.life >= 1) {
        // At full life the upgrade stays for later.
        if (player->getLife() == GameConfig::getInstance().getGameplayConfig().player_life) return true;
        collect();
        _levelContext->increaseLife();
        playAudio();
        return true;
    }
    if (_actions.money >= 1) {
        collect();
        _levelContext->increaseMoney();
        playAudio();
        return true;
    }
    if (_actions.gameover) {
        _levelContext->gameOverCallback(true);
        return true;
    }
    if (_actions.playerId >= 1) return applyFigureChange();
    return false;
}

bool Upgrade::applyFigureChange() {
    if (_levelContext->getPlayer()->getId() == _actions.playerId) return true;
    collect();
    _levelContext->upgradePlayer(_actions.playerId);
    playAudio();
    return true;
}

void Upgrade::collect() {
    setDisabled(true);  // never taken twice
    // Growing and fading run together for 0.3 seconds; Hide comes after the fade in the sequence,
    // as hiding earlier would cut it off.
    runAction(engine::Spawn::create(
        {engine::ScaleTo::create(0.3f, 2.0f),
         engine::Sequence::create({engine::FadeOut::create(0.3f), engine::Hide::create()})}));
}

void Upgrade::playAudio() const {
    if (!_actions.audio.empty()) AudioPlayer::playFx(_actions.audio);
}

void Upgrade::setObstacle(ObstacleStateEnum) {}

bool Upgrade::shootOrAttackCollision(GameObject*) { return false; }

void Upgrade::goToSleep() { goToSleepFarFromPlayer(); }

void Upgrade::wakeUp() { wakeUpNearPlayer(); }
