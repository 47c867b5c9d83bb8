/*
 * Makes the steered figure from a definition and runs its frame step, attack, shots, lives and
 * return to the last ground. The frame step runs the timers down first and stops there while an
 * attack lasts; otherwise the base class moves the figure, then bullets, solid tiles and hazard
 * tiles are handled in that order. All counters here count calls of update(), not seconds. Bullets
 * wait hidden in _ammoVector, and a visible one is in flight. A figure may have no level, so code
 * that needs _levelContext checks it first.
 */
#include "objects/Player.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/TileHelper.h"

namespace {

// How long the figure holds its weapon out after a shot.
constexpr int32_t shotLookFrames = 12;

}  // namespace

Player::Player() {
    setKind(playerKind);
    _sleeping = false;
    _headingState = RIGHT;
}

Player* Player::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Player(), frameName);
}

Player* Player::create(const PlayerDef& def, const AnimationMap& animations) {
    Player* player = createWithSpriteFrameName(def.frame);
    if (player == nullptr) return nullptr;
    player->takeOver(def.frame, animations);
    player->takeOverMotion(def);
    player->_id = def.id;
    player->_upgrade = def.upgrade;
    player->setGravity(true);
    player->setCanJump(true);
    player->_canAttack = true;
    player->_canKillByJump = def.canKillByJump;
    player->_ammoVector.clear();
    player->setLife(GameConfig::getInstance().getGameplayConfig().player_life);
    player->setAdditionalButton(def.additionalButton);
    player->_bulletTypes = def.bulletTypes;
    return player;
}

// The name and the action parsed from it must change together: definition() hands on the name,
// while canBreakFloor() compares the action.
void Player::setAdditionalButton(const std::string& value) {
    _additionalButton = value;
    _extraAction = extraActionNamed(value);
}

// The counterpart of create(): a definition field that create() reads must be filled here too, or
// clones lose it. Life is left out because create() takes it from the gameplay configuration.
PlayerDef Player::definition() const {
    PlayerDef def;
    describeMotion(def);
    def.id = _id;
    def.canKillByJump = _canKillByJump;
    def.additionalButton = _additionalButton;
    def.bulletTypes = _bulletTypes;
    def.upgrade = _upgrade;
    return def;
}

Player* Player::clone(LevelContext* level) const {
    Player* player = create(definition(), _animations);
    if (player == nullptr) return nullptr;
    player->finishClone(level, true);
    // Must follow finishClone(), as it does nothing while _levelContext is null.
    player->prepareBlockBlast();
    return player;
}

void Player::update(float dt) {
    // Stops at -1. A shot sets 10 and prepareToShoot() accepts 0, so ten steps pass before the
    // next shot.
    if (!_ammoVector.empty() && _shootCooldown >= 0) _shootCooldown -= 1;
    if (_shotLookFrames > 0) _shotLookFrames -= 1;
    // An attack also pauses _hit, which therefore lasts longer by the steps spent attacking.
    if (updateAttackCounter()) return;
    if (_hit >= 1) _hit -= 1;
    GameObject::update(dt);
    updateBullets();
    tileCollision();
    collisionHazardTiles();
}

// attack() sets 7, so seven steps strike and hold the figure. The eighth finds 0, stops both
// attack animations and lets the step go on; later steps count from -1 down to -10, where the
// counter rests.
bool Player::updateAttackCounter() {
    if (_attackCounter >= 1) {
        _attackCounter -= 1;
        collisionAttack();
        return true;  // frozen while the attack runs
    }
    if (_attackCounter == 0) {
        stopActionByTag(AnimationHelper::ATTACK_LEFT);
        stopActionByTag(AnimationHelper::ATTACK_RIGHT);
        _attackCounter = -1;
    } else if (_attackCounter >= -9) {
        _attackCounter -= 1;
    }
    return false;
}

void Player::updateBullets() {
    // A copy, as bullets may leave the list meanwhile; kept, so that it is not made anew each frame.
    _bulletsInStep.assign(_ammoVector.begin(), _ammoVector.end());
    for (Bullet* bullet : _bulletsInStep) {
        if (!bullet->isVisible()) continue;
        if (bullet->getLifeTime() <= 0) {
            bullet->showDestroyAnimationAndRemove();
        } else {
            bullet->collisionShoot();
        }
    }
}

bool Player::tileCollision() {
    // The base class's answer decides whether tiles are resolved at all.
    if (!GameObject::tileCollision() || _levelContext == nullptr || _levelContext->getTileMap() == nullptr)
        return false;
    engine::TileMap* map = _levelContext->getTileMap();
    TileHelper::collisionTile(this, map->getLayer(Constants::getInstance().tileLayerName), map->getMapSize(),
                              map->getTileSize());
    return false;
}

// Runs after tileCollision(), so the hazards are tested at the position the solid tiles left the
// figure in.
void Player::collisionHazardTiles() {
    if (_levelContext == nullptr || _levelContext->getTileMap() == nullptr) return;
    engine::TileMap* map = _levelContext->getTileMap();
    TileHelper::simpleCollisionTile(this, map->getLayer(Constants::getInstance().hazardLayerName),
                                    map->getMapSize(), map->getTileSize(), 0.7f);
}

void Player::simpleCollisionCallback() {
    if (_levelContext != nullptr) _levelContext->playerHitByEnemyCallback();
}

void Player::attack() {
    if (_attackCounter > 0) return;
    _attackCounter = 7;
    checkAndStartAnimation(
        _headingState != LEFT ? AnimationHelper::ATTACK_RIGHT : AnimationHelper::ATTACK_LEFT, false);
}

void Player::collisionAttack() {
    if (_levelContext == nullptr) return;
    for (const engine::RefPtr<GameObject>& node : _levelContext->getGameObjectVector()) {
        GameObject* object = node.get();
        if (object->isPlayer()) continue;
        if (object->shootOrAttackCollision(this)) _levelContext->destroyGameObject(object);
    }
}

void Player::prepareToShoot() {
    if (_shootCooldown > 0) return;
    // Takes the first hidden bullet. If all are in flight, the cooldown stays untouched, so a
    // later call can fire once one is hidden again.
    for (Bullet* bullet : _ammoVector) {
        if (bullet->isVisible()) continue;
        _shootCooldown = 10;
        _shotLookFrames = shotLookFrames;
        shootBullet(bullet, _headingState);
        return;
    }
}

void Player::jumpFromObject() {
    _jumpState = BOUNCE;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { resetJumpState(); })}));
}

// With a maximum of 3, a life of 2 becomes 3 and returns true; a life of 3 becomes 4, is cut back
// to 3 and returns false.
bool Player::increaseLife() {
    setLife(_life + 1);
    const int maximum = GameConfig::getInstance().getGameplayConfig().player_life;
    if (_life <= maximum) return true;
    setLife(maximum);
    return false;
}

bool Player::decreaseLife() {
    if (!GameObject::decreaseLife()) return false;
    _pose.hurt();
    return true;
}

void Player::showHurt() {
    // The tracker holds the pose over the coming steps, while showPose() makes it visible at once.
    _pose.hurt();
    showPose(PoseEnum::HURT);
}

void Player::showDeath() {
    _pose.die();
    showPose(PoseEnum::DEATH);
}

void Player::restore() {
    _pose.reset();
    _shotLookFrames = 0;
    setPosition(_lastGroundPosition);
    // Tile collision ends by moving the node to the desired position, so both must name the same
    // spot.
    _desiredPosition = _lastGroundPosition;
    _velocity = engine::Vec2::ZERO;
    _onGround = false;
    _disabled = false;
    _sleeping = false;
    setJumpState(NO_JUMP);
    setMovementState(STOP);
    setObstacle(NO_OBSTACLE);
    setHeadingState(RIGHT);
    _hit = 40;
}

void Player::setObstacle(ObstacleStateEnum value) { _obstacle = value; }

bool Player::shootOrAttackCollision(GameObject*) { return false; }
