#include "objects/GameObject.h"

#include "config/Constants.h"
#include "engine/platform/Director.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "util/Utility.h"

GameObject::GameObject() = default;

GameObject::~GameObject() = default;

void GameObject::update(float dt) {
    velocity.x = static_cast<float>(velocity.x * 0.9);
    addJump();
    addXMovement(dt);
    addGravity(dt);
    velocity = Utility::clampMovment(velocity);
    addDirection(dt);
    setAnimation();
}

void GameObject::addJump() {
    if (!canJump) return;
    const float s = ySpeed * static_cast<float>(Constants::getOffset());
    switch (jumpState) {
        case JUMP:
            if (!onGround) return;  // the request waits for the ground
            velocity.y += s;
            jumpState = JUMPING;
            onGround = false;
            break;
        case DOUBLE_JUMP:
            velocity.y += 0.5f * s;
            jumpState = DOUBLE_JUMPING;
            onGround = false;
            break;
        case BOUNCE:
            velocity.y += 0.25f * s;
            jumpState = BOUNCING;
            onGround = false;
            break;
        case DIVE:
            if (!onGround) velocity.y += -10 * s;
            break;
        case LANDED:
            jumpState = NO_JUMP;
            break;
        default:
            break;
    }
}

void GameObject::addXMovement(float dt) {
    if (movementState == STOP) return;
    if (jumpState == DIVE && !onGround) return;  // a dive gets no horizontal drive
    velocity.x += xSpeed * static_cast<float>(Constants::getOffset()) * dt;
}

void GameObject::addGravity(float dt) {
    if (gravity) velocity.y += static_cast<float>(-10 * Constants::getOffset()) * dt;
}

engine::Vec2 GameObject::stepOffset(float dt) const {
    float dx = velocity.x * dt;
    const float dy = velocity.y * dt;
    // Facing left the object drifts on while its speed decays; facing right it stops at once.
    if (headingState == LEFT) {
        dx = -dx;
    } else if (movementState == STOP) {
        dx = 0;
    }
    return {dx, dy};
}

void GameObject::addDirection(float dt) {
    const engine::Vec2 step = stepOffset(dt);
    if (onGround) lastGroundPosition = getPosition() - step;
    desiredPosition = getPosition() + step;
}

bool GameObject::isWithinOneScreen(const engine::Vec2& p) const {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const engine::Vec2 e = getPosition();
    return e.x - vs.width < p.x && p.x < e.x + vs.width && e.y - vs.height < p.y && p.y < e.y + vs.height;
}

void GameObject::aboveCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::belowCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::leftCollisionCallback(const CollisionTile&, const engine::Rect&) {
    setObstacle(OBSTACLE_LEFT);
    if (desiredPosition.x < getPositionX()) desiredPosition.x = getPositionX();
}

void GameObject::rightCollisionCallback(const CollisionTile&, const engine::Rect&) {
    setObstacle(OBSTACLE_RIGHT);
    if (desiredPosition.x > getPositionX()) desiredPosition.x = getPositionX();
}

void GameObject::defaultCollisionCallback(const CollisionTile&, const engine::Rect&) {}

void GameObject::simpleCollisionCallback() {}

bool GameObject::decreaseLife() {
    setLife(life - 1);
    if (life < 1) return false;
    showHitAnimation();
    return true;
}

bool GameObject::increaseLife() { return false; }

bool GameObject::playerCollision() { return isVisible() && !disabled; }

bool GameObject::tileCollision() { return isVisible() && !disabled && !sleeping; }

void GameObject::wakeUp() {}

void GameObject::goToSleep() {}

void GameObject::takeOver(const std::string& frameName, const AnimationMap& animationMap) {
    type = frameName;
    animations = animationMap;
}

void GameObject::takeOverMotion(const CharacterDef& def) {
    xSpeed = def.xSpeed;
    ySpeed = def.ySpeed;
    flipAnimationX = def.flipAnimationX;
}

void GameObject::describeMotion(CharacterDef& def) const {
    def.frame = type;
    def.xSpeed = xSpeed;
    def.ySpeed = ySpeed;
    def.flipAnimationX = flipAnimationX;
}

void GameObject::finishClone(LevelContext* level, bool bulletsAreFriends) {
    for (const std::string& name : bulletTypes) addAmmo(name, level, bulletsAreFriends);
    levelContext = level;
}

bool GameObject::sleepCheck() {
    if (sleeping) {
        wakeUp();
    } else {
        goToSleep();
    }
    return getSleeping();
}

void GameObject::sleepWithBullets(bool value) {
    for (Bullet* bullet : ammoVector) bullet->setSleeping(value);
    setSleeping(value);
}

void GameObject::wakeUpNearPlayer() {
    if (levelContext != nullptr && isWithinOneScreen(levelContext->getPlayerPosition()))
        sleepWithBullets(false);
}

void GameObject::goToSleepFarFromPlayer() {
    if (levelContext != nullptr && !isWithinOneScreen(levelContext->getPlayerPosition()))
        sleepWithBullets(true);
}

void GameObject::stopUnderCeiling(const engine::Rect& overlap) {
    desiredPosition.y -= overlap.size.height;
    velocity.y = 0;
}

void GameObject::landWhileFalling(const engine::Rect& overlap) {
    if (desiredPosition.y >= getPositionY()) return;  // rising through a floor cell is not corrected
    desiredPosition.y += overlap.size.height;
    velocity.y = 0;
    setOnGround(true);
    jumpState = jumpState != NO_JUMP ? LANDED : NO_JUMP;
}
