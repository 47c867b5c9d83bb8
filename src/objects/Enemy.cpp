/*
 * Runs the foes: walkers, jumpers, fliers, lungers and shooters, all one class told apart by flags
 * and by whether _ammoVector holds bullets. Each awake frame updates flight, then attack or
 * shooting, then motion, and last the contacts with player and tiles. The attack step changes
 * _velocity before updateMove hands over to GameObject::update. _actionCounter is shared: a
 * shooter uses it as the wait between volleys, a lunger as the length of its upward push, and
 * updateAttackAndShoot runs just one of the two per frame.
 */
#include "objects/Enemy.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "engine/actions/Actions.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/TileHelper.h"
#include "util/Utility.h"

namespace {

// Outside the animation tags (AnimationHelper), so the squash before a shot is never taken for one.
constexpr int shootSquashTag = 400;
// How long the attack look lasts: from the squash before a shot until just after it, and the
// first half second of a lunge (its counter starts at 100).
constexpr int32_t shotLookFrames = 24;
constexpr int32_t lungeLookFrom = 70;

}  // namespace

// A random first wait keeps fliers that appear together from sounding in step.
Enemy::Enemy() : _soundCounter(Utility::randomValueBetween(20, 500)) {
    _headingState = LEFT;
    _movementState = MOVE;
    _sleeping = false;
}

Enemy* Enemy::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Enemy(), frameName);
}

Enemy* Enemy::create(const EnemyDef& def, const AnimationMap& animations) {
    Enemy* enemy = createWithSpriteFrameName(def.frame);
    if (enemy == nullptr) return nullptr;
    enemy->setLife(def.life);
    enemy->takeOver(def.frame, animations);
    enemy->takeOverMotion(def);
    enemy->_canMove = def.canMove;
    // Jumping and lunging need a fall back to the ground.
    enemy->setGravity(def.gravity || def.canAttack || def.canJump);
    enemy->_audio = def.audio;
    enemy->_canAttack = def.canAttack;
    enemy->setCanJump(def.canJump);
    enemy->_canFly = def.canFly;
    enemy->_bulletTypes = def.bulletTypes;
    return enemy;
}

EnemyDef Enemy::definition() const {
    EnemyDef def;
    describeMotion(def);
    // This is the present life, so a clone of a hurt enemy starts with what is left.
    def.life = _life;
    def.bulletTypes = _bulletTypes;
    def.gravity = _gravity;
    def.canFly = _canFly;
    def.canAttack = _canAttack;
    def.canJump = _canJump;
    def.canMove = _canMove;
    def.audio = _audio;
    return def;
}

// _volleyFrames is not in the definition, so place() must be called on the clone, not on its
// source.
Enemy* Enemy::clone(LevelContext* level) const {
    Enemy* enemy = create(definition(), _animations);
    if (enemy != nullptr) enemy->finishClone(level, false);
    return enemy;
}

void Enemy::place(const Placement& placement) {
    if (placement.facesRight) _headingState = *placement.facesRight ? RIGHT : LEFT;
    // A delay of 1.5 gives 90 frames. The minimum of 1 matters because prepareToShoot takes 0 to
    // mean a random wait.
    if (placement.delay)
        _volleyFrames = std::max(1, static_cast<int32_t>(std::lround(*placement.delay * 60)));
}

void Enemy::update(float dt) {
    if (!isVisible() || _disabled) return;
    if (checkSleeping()) return;
    updateFly();
    updateAttackAndShoot();
    updateMove(dt);
    playerCollision();
    tileCollision();
}

bool Enemy::checkSleeping() { return sleepCheck(); }

void Enemy::wakeUp() { wakeUpNearPlayer(); }

void Enemy::goToSleep() { goToSleepFarFromPlayer(); }

void Enemy::updateFly() {
    if (!_canFly) return;
    if (_ySpeed > 0) {
        // Makes the flight flutter: high numbers push down, low ones push up, the rest leave the
        // speed alone. With both ends included that is 15 values each way, so the pushes tend to
        // cancel out. At a _ySpeed of 100 one push is 0.4.
        const int r = Utility::randomValueBetween(0, 100);
        if (r >= 86) {
            _velocity.y = static_cast<float>(_velocity.y + _ySpeed * -2.0 * 0.002);
        } else if (r <= 14) {
            _velocity.y = static_cast<float>(_velocity.y + 2.0 * _ySpeed * 0.002);
        }
    }
    // Runs for fliers only, as the others have left at the top. After the first sound the wait is
    // 800 to 1200 frames.
    _soundCounter -= 1;
    if (_soundCounter <= 0) {
        _soundCounter = Utility::randomValueBetween(800, 1200);
        AudioPlayer::playFx(_audio);
    }
}

void Enemy::updateAttackAndShoot() {
    // Ammunition takes precedence: an enemy that has bullets and can also attack shoots and does
    // not lunge.
    if (!_ammoVector.empty()) {
        updateShoot();
    } else if (getCanAttack()) {
        updateLunge();
    }
}

void Enemy::updateShoot() {
    // Comes before the wait below returns; otherwise the attack look would freeze for the whole
    // wait.
    if (_shotLookFrames > 0) _shotLookFrames -= 1;
    if (_actionCounter > 0) {
        _actionCounter -= 1;
        return;
    }
    // A walking shooter stands still while it prepares its shot.
    if (_canMove) _velocity = engine::Vec2::ZERO;
    // Until a bullet is fired the counter stays at 0; one squash at a time leads to the shot, and
    // a new one every frame would only pile up squashes fighting over the scale.
    if (getActionByTag(shootSquashTag) != nullptr) return;
    // The four steps take 0.1 seconds, about 6 of the 24 look frames at 60 a second, so the look
    // outlasts the shot. The last step restores the scale to 1 before the bullets go.
    engine::Action* squash = engine::Sequence::create(
        {engine::ScaleTo::create(0.025f, 0.9f), engine::ScaleTo::create(0.025f, 1.1f),
         engine::ScaleTo::create(0.025f, 0.9f), engine::ScaleTo::create(0.025f, 1.0f),
         engine::CallFunc::create([this] { prepareToShoot(); })});
    squash->setTag(shootSquashTag);
    runAction(squash);
    _shotLookFrames = shotLookFrames;
}

void Enemy::updateLunge() {
    const float unit = static_cast<float>(Constants::getOffset());
    // Holds for a single frame, since the counter is lowered further down. The 15 frames after it
    // add a fading lift: the first adds _ySpeed * 0.15 * 14 * 14 / 100, about 0.29 of _ySpeed, the
    // last adds nothing.
    if (_attackCounter == 100) {
        _velocity += engine::Vec2(_xSpeed * unit, _ySpeed * unit);
        _actionCounter = 15;
        _onGround = false;
    } else if (_actionCounter >= 1) {
        _actionCounter -= 1;
        const float a = static_cast<float>(_actionCounter);
        _velocity.y += static_cast<float>(_ySpeed * 0.15) * a * a / 100;
        _onGround = false;
    }
    // It rests at -1: only 100 and "below 0" matter, and an idle lunger counting down for good
    // would pass the int limit.
    if (_attackCounter >= 0) _attackCounter -= 1;
    // Tested after the counter has gone down, so a lunge set off here starts in the next frame.
    if (lungeTriggered()) attack();
}

// The player must be between one and two widths ahead, on the side the enemy faces. At x 100 with
// a width of 20 that is 120 to 140 facing right and 60 to 80 facing left; a closer player does not
// set it off. Height is ignored.
bool Enemy::lungeTriggered() const {
    if (_levelContext == nullptr) return false;
    const float px = _levelContext->getPlayerPosition().x;
    const float ex = getPositionX();
    const float w = getContentSize().width;
    if (_headingState == RIGHT) return _onGround && ex + w < px && px < ex + 2 * w;
    return _onGround && ex - 2 * w < px && px < ex - w;
}

bool Enemy::showsAttack() const {
    if (!_ammoVector.empty()) return _shotLookFrames > 0;
    return getCanAttack() && _attackCounter > lungeLookFrom;
}

void Enemy::attack() {
    // The counter needs 101 frames to get from 100 to -1, and until then a new call is ignored.
    if (_attackCounter < 0 && getCanAttack()) _attackCounter = 100;
}

void Enemy::prepareToShoot() {
    HeadingStateEnum heading = getHeadingState();
    // Fires every free bullet at once: with three free and the enemy facing left they go left,
    // right, left. If all are still in flight, _actionCounter stays 0 and updateShoot squashes
    // again until one is free.
    for (Bullet* bullet : _ammoVector) {
        if (bullet->isVisible()) continue;
        _actionCounter = _volleyFrames > 0 ? _volleyFrames : Utility::randomValueBetween(300, 350);
        shootBullet(bullet, heading);
        heading = heading == LEFT ? RIGHT : LEFT;  // a volley goes forwards and backwards
    }
}

void Enemy::updateMove(float dt) {
    // An enemy that cannot move skips GameObject::update altogether and only turns and changes its
    // pose.
    if (!_canMove) {
        faceThePlayer();
        return;
    }
    const bool blocked = (_obstacle == OBSTACLE_LEFT && _headingState == LEFT) ||
                         (_obstacle == OBSTACLE_RIGHT && _headingState == RIGHT);
    // The comparison relies on the order of the jump states in their enum; moving them would
    // change when a walker may turn.
    if (blocked && _jumpState <= JUMPING) {
        setObstacle(NO_OBSTACLE);
        _velocity.x /= 2;
        _headingState = _headingState == LEFT ? RIGHT : LEFT;
    }
    GameObject::update(dt);
}

void Enemy::faceThePlayer() {
    // It stands wherever it was put, and the target is reset to the present position.
    _onGround = true;
    _desiredPosition = getPosition();
    if (_levelContext == nullptr) return;
    const engine::Vec2 e = getPosition();
    const engine::Vec2 p = _levelContext->getPlayerPosition();
    // If both share the same x, a player higher up mirrors the sprite; at exactly the same point
    // it faces left.
    const bool mirrored = e.x < p.x || (e.x == p.x && e.y < p.y);
    setFlippedX(mirrored);
    _headingState = mirrored ? RIGHT : LEFT;
    // The same rule as a walker's: only the right-hand animations are ever played mirrored, so
    // the mirroring set above holds across a change of animation.
    showPose(showsAttack() ? PoseEnum::ATTACK : PoseEnum::IDLE);
}

bool Enemy::playerCollision() {
    if (!GameObject::playerCollision() || _levelContext == nullptr) return false;
    Player* player = _levelContext->getPlayer();
    if (player == nullptr) return false;
    const engine::Rect pb = Utility::getBoundingBox(player);
    const engine::Rect eb = Utility::getBoundingBox(this);
    if (!pb.intersectsRect(eb)) return false;
    const engine::Rect i = Utility::calculateIntersection(pb, eb);
    // A stomp needs an overlap wider than a third of its height and a player clearly higher than
    // the enemy. With a player 20 high and the enemy's box at y 100, the player's box must start
    // above 102; an overlap 3 wide and 10 high is a side touch, since 9 is not more than 10.
    const bool stomp = i.size.width * 3 > i.size.height && pb.origin.y - pb.size.height / 10 > eb.origin.y;
    if (stomp && player->getHit() <= 0 && player->getCanKillByJump()) {
        AudioPlayer::playFx(Constants::getInstance().stompSound);
        _levelContext->destroyGameObject(this);
        player->jumpFromObject();
    } else {
        // Also reached by a landing from above when the player is still in a hit or cannot kill by
        // jumping.
        _levelContext->playerHitByEnemyCallback();
    }
    return false;
}

bool Enemy::shootOrAttackCollision(GameObject* attacker) {
    if (!isVisible() || _disabled) return false;
    // Touch alone decides; the enemy's life is not looked at here.
    return attacker->getBoundingBox().intersectsRect(getBoundingBox());
}

bool Enemy::tileCollision() {
    if (!GameObject::tileCollision() || !getCanMove()) return false;
    if (_levelContext == nullptr || _levelContext->getTileMap() == nullptr) return false;
    engine::TileMap* map = _levelContext->getTileMap();
    // On for plain walkers only: jumping, flying or attacking switches it off.
    const bool edgeMode = !(_canJump || _canFly) && !getCanAttack();
    TileHelper::collisionTile(this, map->getLayer(Constants::getInstance().tileLayerName), map->getMapSize(),
                              map->getTileSize(), edgeMode);
    return false;
}

void Enemy::aboveCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    stopUnderCeiling(overlap);
}

void Enemy::belowCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    // Goes first so that an old LANDED state becomes NO_JUMP before landWhileFalling looks at the
    // fall.
    setObstacle(NO_OBSTACLE);
    landWhileFalling(overlap);
}

void Enemy::setObstacle(ObstacleStateEnum value) {
    if (_jumpState == LANDED) {
        _obstacle = value;
        setJumpState(NO_JUMP);
    } else if (value != NO_OBSTACLE && _canJump && _obstacle != value) {
        // The obstacle is deliberately not stored, so updateMove does not see the way as blocked,
        // and the next contact with the same wall makes it jump again. Only in the LANDED case
        // above does a jumper store a wall, and then it can turn.
        setJumpState(JUMP);  // a jumping enemy jumps at a wall instead of turning
    } else {
        _obstacle = value;
    }
}
