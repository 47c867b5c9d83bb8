/*
 * Moves solid blocks that hurt the player, in one of two ways picked by getCanAttack(): a crusher
 * waits, drops and breaks, a mover goes back and forth. Each awake frame picks the pose, lets
 * updateCrusher or updateMover work out _desiredPosition, then tests the player and the tiles.
 * Velocity holds sizes only; _headingState and _jumpState give the direction. Floor contact comes
 * back through belowCollisionCallback, which ends a crusher.
 */
#include "objects/Block.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/TileHelper.h"
#include "util/Utility.h"

Block::Block() {
    _headingState = LEFT;
    _movementState = MOVE;
    _sleeping = false;
}

Block* Block::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Block(), frameName);
}

Block* Block::create(const BlockDef& def, const AnimationMap& animations) {
    Block* block = createWithSpriteFrameName(def.frame);
    if (block == nullptr) return nullptr;
    block->takeOver(def.frame, animations);
    block->takeOverMotion(def);
    block->_canMove = def.canMove;
    block->_audio = def.audio;
    block->_canAttack = def.canAttack;
    return block;
}

// The reverse of create: a setting that create reads but this leaves out falls back to its default
// in clones.
BlockDef Block::definition() const {
    BlockDef def;
    describeMotion(def);
    def.canAttack = _canAttack;
    def.canMove = _canMove;
    def.audio = _audio;
    return def;
}

Block* Block::clone(LevelContext* level) const {
    Block* block = create(definition(), _animations);
    if (block == nullptr) return nullptr;
    // Bullet types are not part of a BlockDef, so they are copied by hand. What place() sets (turn
    // period, reach, drop delay) is not carried over; call place() on the clone itself.
    block->_bulletTypes = _bulletTypes;
    block->finishClone(level, false);
    return block;
}

// Settings that are not given keep their present value. Range means the trigger distance for a
// crusher and the length of the way for a mover.
void Block::place(const Placement& placement) {
    if (placement.facesRight) _headingState = *placement.facesRight ? RIGHT : LEFT;
    if (placement.startsDown) _jumpState = DIVE;
    if (placement.range && getCanAttack()) _reachTiles = *placement.range;
    // At full speed a mover covers speed / 400 tiles a frame (its velocity settles at nine
    // times a frame's push); it goes turnPeriod frames, then turns.
    const float speed = _xSpeed > 0 ? _xSpeed : _ySpeed;
    // A range of 3 at speed 8 gives 3 * 400 / 8 = 150 frames. A block without speed keeps its
    // period, which also avoids dividing by zero.
    if (placement.range && !getCanAttack() && speed > 0)
        _turnPeriod = std::max(1, static_cast<int32_t>(std::lround(*placement.range * 400 / speed)));
    // Seconds become frames at 60 a second: 0.5 gives 30.
    if (placement.delay) _dropDelay = static_cast<int32_t>(std::lround(*placement.delay * 60));
}

void Block::update(float dt) {
    if (!isVisible() || _disabled) return;
    if (checkSleeping()) return;
    // A waiting crusher returns without calling addVelocity; this keeps its target at the place
    // where it hangs.
    _desiredPosition = getPosition();
    // Before the motion, which mirrors a mover by its heading after the animation unmirrored it.
    showPose(showsAttack() ? PoseEnum::ATTACK : PoseEnum::IDLE);
    if (getCanAttack()) {
        updateCrusher(dt);
    } else {
        updateMover(dt);
    }
    playerCollision();
    tileCollision();
}

bool Block::checkSleeping() { return sleepCheck(); }

// The stages are tested from last to first: falling, counting down, watching for the player. Once
// attack() has set the trigger, nothing in this class lowers it, so the fall is final.
void Block::updateCrusher(float dt) {
    if (_attackTrigger >= 1) {
        addVelocity(dt);
        return;
    }
    if (_dropCountdown > 0) {
        // With a delay of 30 the count starts in the frame that sees the player, attack() runs 30
        // frames later and the fall begins one frame after that.
        if (--_dropCountdown == 0) attack();
        return;
    }
    if (_levelContext == nullptr) return;
    const float reach = _reachTiles * static_cast<float>(Constants::getOffset());
    const float px = _levelContext->getPlayerPosition().x;
    // Only the horizontal distance counts, so a player far above or below sets it off too.
    if (getPositionX() - reach < px && px < getPositionX() + reach) {
        if (_dropDelay > 0)
            _dropCountdown = _dropDelay;
        else
            attack();
    }
}

void Block::updateMover(float dt) {
    // The old count is compared before it goes up, so a period of 150 turns the block on every
    // 151st call.
    if (_moveCounter++ >= _turnPeriod) {
        _moveCounter = 0;
        if (_xSpeed > 0) {
            setFlippedX(_headingState == LEFT);
            _headingState = _headingState == LEFT ? RIGHT : LEFT;
        }
        // A vertical mover's first turn keeps it rising; afterwards it alternates down and up.
        if (_ySpeed > 0) _jumpState = _jumpState == JUMPING ? DIVE : JUMPING;
    }
    addVelocity(dt);
}

void Block::addVelocity(float dt) {
    const float unit = static_cast<float>(Constants::getOffset());
    // Adding the push before the 0.9 damping makes the velocity approach nine pushes: a push of 1
    // gives 0.9, 1.71, 2.44 and so on towards 9.
    _velocity.x = static_cast<float>(0.9 * (_velocity.x + static_cast<double>(_xSpeed * unit) * dt));
    _velocity.y = static_cast<float>(0.9 * (_velocity.y + static_cast<double>(_ySpeed * unit) * dt));
    _onGround = true;
    _velocity = Utility::clampMovment(_velocity);
    float dx = _velocity.x * dt;
    float dy = _velocity.y * dt;
    if (_headingState == LEFT) {
        setFlippedX(false);
        dx = -dx;
    } else {
        setFlippedX(true);
    }
    // Any jump state other than DIVE moves the block up.
    if (_jumpState == DIVE) dy = -dy;
    _desiredPosition = getPosition() + engine::Vec2(dx, dy);
}

// Counting the countdown in makes the pose a warning before the drop.
bool Block::showsAttack() const { return getCanAttack() && (_attackTrigger >= 1 || _dropCountdown > 0); }

void Block::attack() {
    // Further calls during a fall do nothing, so the drop cannot be restarted.
    if (_attackTrigger > 0 || !getCanAttack()) return;
    _attackTrigger = 100;
    setJumpState(DIVE);
}

bool Block::playerCollision() {
    if (!GameObject::playerCollision() || _levelContext == nullptr || _levelContext->getPlayer() == nullptr)
        return false;
    if (Utility::getBoundingBox(_levelContext->getPlayer()).intersectsRect(Utility::getBoundingBox(this))) {
        _levelContext->playerHitByEnemyCallback();
    }
    return false;
}

bool Block::tileCollision() {
    // Without _canMove no tile test is made here, so a crusher needs it as well to get the floor
    // contact that breaks it.
    if (!GameObject::tileCollision() || !getCanMove()) return false;
    if (_levelContext == nullptr || _levelContext->getTileMap() == nullptr) return false;
    engine::TileMap* map = _levelContext->getTileMap();
    TileHelper::collisionTile(this, map->getLayer(Constants::getInstance().tileLayerName), map->getMapSize(),
                              map->getTileSize());
    return false;
}

void Block::aboveCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    stopUnderCeiling(overlap);
}

void Block::belowCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    if (getCanAttack()) {
        // Broken: it hurts no more, and its frame step stops so that the spin-out runs once
        // instead of restarting every frame while the block overlaps the floor.
        setDisabled(true);
        showDestroyAnimationAndRemove();
        AudioPlayer::playFx(Constants::getInstance().crushSound);
        return;
    }
    // Has to come before landWhileFalling: it turns an earlier LANDED state into NO_JUMP before
    // the new landing is judged.
    setObstacle(NO_OBSTACLE);
    landWhileFalling(overlap);
}

void Block::setObstacle(ObstacleStateEnum value) {
    _obstacle = value;
    if (_jumpState == LANDED) setJumpState(NO_JUMP);
}

// Bullet::collisionShoot destroys only what answers true, so shots leave blocks whole.
bool Block::shootOrAttackCollision(GameObject*) { return false; }

void Block::wakeUp() { wakeUpNearPlayer(); }

void Block::goToSleep() { goToSleepFarFromPlayer(); }
