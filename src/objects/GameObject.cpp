/*
 * Moves an object through one frame and supplies the tile, sleep and cloning steps its kinds build
 * on. A step turns jump requests and drive into velocity, velocity into a desired position, and
 * that into a pose; the node itself stays put here, and the collision callbacks correct the
 * desired position. The velocity's x counts along the heading and is mirrored when facing left.
 * finishClone makes the bullets from _bulletTypes, so that list must be filled before it.
 */
#include "objects/GameObject.h"

#include "config/Constants.h"
#include "engine/assets/AnimationCache.h"
#include "engine/platform/Director.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "util/Utility.h"

GameObject::GameObject() { setKind(objectKind); }

GameObject::~GameObject() = default;

void GameObject::update(float dt) {
    // The decay applies per call, not per second. A constant drive of a per step therefore builds
    // up as a, 1.9a, 2.71a towards 10a, unless the clamp cuts it.
    _velocity.x = static_cast<float>(_velocity.x * 0.9);
    addJump();
    addXMovement(dt);
    addGravity(dt);
    _velocity = Utility::clampMovment(_velocity);
    addDirection(dt);
    setAnimation();
}

void GameObject::addJump() {
    if (!_canJump) return;
    const float s = _ySpeed * static_cast<float>(Constants::getOffset());
    switch (_jumpState) {
        case JUMP:
            if (!_onGround) return;  // the request waits for the ground
            _velocity.y += s;
            _jumpState = JUMPING;
            _onGround = false;
            break;
        case DOUBLE_JUMP:
            // Added to the present speed, so a fall eats part of it: with s = 100 and a speed of
            // -30 the result is 20.
            _velocity.y += 0.5f * s;
            _jumpState = DOUBLE_JUMPING;
            _onGround = false;
            break;
        case BOUNCE:
            _velocity.y += 0.25f * s;
            _jumpState = BOUNCING;
            _onGround = false;
            break;
        case DIVE:
            // DIVE is not replaced here, so the push repeats in each airborne step until the state
            // changes, as on landing.
            if (!_onGround) _velocity.y += -10 * s;
            break;
        case LANDED:
            _jumpState = NO_JUMP;
            break;
        default:
            break;
    }
}

void GameObject::addXMovement(float dt) {
    if (_movementState == STOP) return;
    if (_jumpState == DIVE && !_onGround) return;  // a dive gets no horizontal drive
    _velocity.x += _xSpeed * static_cast<float>(Constants::getOffset()) * dt;
}

void GameObject::addGravity(float dt) {
    if (_gravity) _velocity.y += static_cast<float>(-10 * Constants::getOffset()) * dt;
}

engine::Vec2 GameObject::stepOffset(float dt) const {
    float dx = _velocity.x * dt;
    const float dy = _velocity.y * dt;
    // Facing left the object drifts on while its speed decays; facing right it stops at once.
    if (_headingState == LEFT) {
        dx = -dx;
    } else if (_movementState == STOP) {
        dx = 0;
    }
    return {dx, dy};
}

void GameObject::addDirection(float dt) {
    const engine::Vec2 step = stepOffset(dt);
    // On the ground this remembers a point one step back: at (100, 50) with a step of (4, -1) it
    // is (96, 51).
    if (_onGround) _lastGroundPosition = getPosition() - step;
    _desiredPosition = getPosition() + step;
}

bool GameObject::isWithinOneScreen(const engine::Vec2& p) const {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 e = getPosition();
    // Strict on both sides: with a screen 480 wide and the object at x = 1000, a player at 520 or
    // 1480 is already outside.
    return e.x - vs.width < p.x && p.x < e.x + vs.width && e.y - vs.height < p.y && p.y < e.y + vs.height;
}

void GameObject::aboveCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::belowCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::leftCollisionCallback(const CollisionTile&, const engine::Rect&) {
    setObstacle(OBSTACLE_LEFT);
    if (_desiredPosition.x < getPositionX()) _desiredPosition.x = getPositionX();
}

void GameObject::rightCollisionCallback(const CollisionTile&, const engine::Rect&) {
    setObstacle(OBSTACLE_RIGHT);
    if (_desiredPosition.x > getPositionX()) _desiredPosition.x = getPositionX();
}

void GameObject::defaultCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::simpleCollisionCallback() {}

bool GameObject::decreaseLife() {
    setLife(_life - 1);
    if (_life < 1) return false;
    showHitAnimation();
    return true;
}

bool GameObject::increaseLife() { return false; }

bool GameObject::playerCollision() { return isVisible() && !_disabled; }

bool GameObject::tileCollision() { return isVisible() && !_disabled && !_sleeping; }

void GameObject::wakeUp() {}

void GameObject::goToSleep() {}

void GameObject::takeOver(const std::string& frameName, const AnimationMap& animationMap) {
    _type = frameName;
    _animations = animationMap;
    _playableTags = 0;
    for (const auto& [tag, name] : _animations) {
        // One bit per tag, counted from firstTag: firstTag + 3 sets bit 3, value 8. The cache is
        // asked only here, so an animation loaded later stays unplayable for playsTag.
        if (engine::AnimationCache::getInstance().getAnimation(name) != nullptr)
            _playableTags |= 1u << static_cast<unsigned>(tag - AnimationHelper::firstTag);
    }
}

void GameObject::takeOverMotion(const CharacterDef& def) {
    _xSpeed = def.xSpeed;
    _ySpeed = def.ySpeed;
    _flipAnimationX = def.flipAnimationX;
}

// Counterpart of takeOverMotion: a motion field added there must be added here too, or clones lose
// it.
void GameObject::describeMotion(CharacterDef& def) const {
    def.frame = _type;
    def.xSpeed = _xSpeed;
    def.ySpeed = _ySpeed;
    def.flipAnimationX = _flipAnimationX;
}

void GameObject::finishClone(LevelContext* level, bool bulletsAreFriends) {
    for (const std::string& name : _bulletTypes) addAmmo(name, level, bulletsAreFriends);
    _levelContext = level;
}

bool GameObject::sleepCheck() {
    if (_sleeping) {
        wakeUp();
    } else {
        goToSleep();
    }
    return getSleeping();
}

void GameObject::sleepWithBullets(bool value) {
    for (Bullet* bullet : _ammoVector) bullet->setSleeping(value);
    setSleeping(value);
}

// Without a level neither this nor goToSleepFarFromPlayer changes anything, so the object keeps
// its initial sleeping state.
void GameObject::wakeUpNearPlayer() {
    if (_levelContext != nullptr && isWithinOneScreen(_levelContext->getPlayerPosition()))
        sleepWithBullets(false);
}

void GameObject::goToSleepFarFromPlayer() {
    if (_levelContext != nullptr && !isWithinOneScreen(_levelContext->getPlayerPosition()))
        sleepWithBullets(true);
}

void GameObject::stopUnderCeiling(const engine::Rect& overlap) {
    _desiredPosition.y -= overlap.size.height;
    _velocity.y = 0;
}

void GameObject::landWhileFalling(const engine::Rect& overlap) {
    if (_desiredPosition.y >= getPositionY()) return;  // rising through a floor cell is not corrected
    // Lifts the fall by the depth of the overlap: from y = 100 to a desired 94 with an overlap of
    // 4, it ends at 98. Clearing the speed keeps gravity from piling up while standing.
    _desiredPosition.y += overlap.size.height;
    _velocity.y = 0;
    setOnGround(true);
    _jumpState = _jumpState != NO_JUMP ? LANDED : NO_JUMP;
}
