#include "objects/Block.h"

#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/TileHelper.h"
#include "util/Utility.h"

Block::Block() {
    headingState = LEFT;
    movementState = MOVE;
    sleeping = false;
}

Block* Block::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Block(), frameName);
}

Block* Block::create(const BlockDef& def, const AnimationMap& animations) {
    Block* block = createWithSpriteFrameName(def.frame);
    if (block == nullptr) return nullptr;
    block->takeOver(def.frame, animations);
    block->takeOverMotion(def);
    block->canMove = def.canMove;
    block->audio = def.audio;
    block->canAttack = def.canAttack;
    return block;
}

BlockDef Block::definition() const {
    BlockDef def;
    describeMotion(def);
    def.canAttack = canAttack;
    def.canMove = canMove;
    def.audio = audio;
    return def;
}

Block* Block::clone(LevelContext* level) const {
    Block* block = create(definition(), animations);
    if (block == nullptr) return nullptr;
    block->bulletTypes = bulletTypes;
    block->finishClone(level, false);
    return block;
}

void Block::place(const Placement& placement) {
    if (placement.facesRight) headingState = *placement.facesRight ? RIGHT : LEFT;
    if (placement.startsDown) jumpState = DIVE;
    if (placement.range && getCanAttack()) reachTiles = *placement.range;
    // At full speed a mover covers speed / 400 tiles a frame (its velocity settles at nine
    // times a frame's push); it goes turnPeriod frames, then turns.
    const float speed = xSpeed > 0 ? xSpeed : ySpeed;
    if (placement.range && !getCanAttack() && speed > 0)
        turnPeriod = std::max(1, static_cast<int32_t>(std::lround(*placement.range * 400 / speed)));
    if (placement.delay) dropDelay = static_cast<int32_t>(std::lround(*placement.delay * 60));
}

void Block::update(float dt) {
    if (!isVisible() || disabled) return;
    if (checkSleeping()) return;
    desiredPosition = getPosition();
    if (getCanAttack()) {
        updateCrusher(dt);
    } else {
        updateMover(dt);
    }
    playerCollision();
    tileCollision();
}

bool Block::checkSleeping() { return sleepCheck(); }

void Block::updateCrusher(float dt) {
    if (attackTrigger >= 1) {
        addVelocity(dt);
        return;
    }
    if (dropCountdown > 0) {
        if (--dropCountdown == 0) attack();
        return;
    }
    if (levelContext == nullptr) return;
    const float reach = reachTiles * static_cast<float>(Constants::getOffset());
    const float px = levelContext->getPlayerPosition().x;
    if (getPositionX() - reach < px && px < getPositionX() + reach) {
        if (dropDelay > 0)
            dropCountdown = dropDelay;
        else
            attack();
    }
}

void Block::updateMover(float dt) {
    if (moveCounter++ >= turnPeriod) {
        moveCounter = 0;
        if (xSpeed > 0) {
            setFlippedX(headingState == LEFT);
            headingState = headingState == LEFT ? RIGHT : LEFT;
        }
        // A vertical mover's first turn keeps it rising; afterwards it alternates down and up.
        if (ySpeed > 0) jumpState = jumpState == JUMPING ? DIVE : JUMPING;
    }
    addVelocity(dt);
}

void Block::addVelocity(float dt) {
    const float unit = static_cast<float>(Constants::getOffset());
    velocity.x = static_cast<float>(0.9 * (velocity.x + static_cast<double>(xSpeed * unit) * dt));
    velocity.y = static_cast<float>(0.9 * (velocity.y + static_cast<double>(ySpeed * unit) * dt));
    onGround = true;
    velocity = Utility::clampMovment(velocity);
    float dx = velocity.x * dt;
    float dy = velocity.y * dt;
    if (headingState == LEFT) {
        setFlippedX(false);
        dx = -dx;
    } else {
        setFlippedX(true);
    }
    if (jumpState == DIVE) dy = -dy;
    desiredPosition = getPosition() + engine::Vec2(dx, dy);
}

void Block::attack() {
    if (attackTrigger > 0 || !getCanAttack()) return;
    attackTrigger = 100;
    setJumpState(DIVE);
}

bool Block::playerCollision() {
    if (!GameObject::playerCollision() || levelContext == nullptr || levelContext->getPlayer() == nullptr)
        return false;
    if (Utility::getBoundingBox(levelContext->getPlayer()).intersectsRect(Utility::getBoundingBox(this))) {
        levelContext->playerHitByEnemyCallback();
    }
    return false;
}

bool Block::tileCollision() {
    if (!GameObject::tileCollision() || !getCanMove()) return false;
    if (levelContext == nullptr || levelContext->getTileMap() == nullptr) return false;
    engine::TileMap* map = levelContext->getTileMap();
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
        return;
    }
    setObstacle(NO_OBSTACLE);
    landWhileFalling(overlap);
}

void Block::setObstacle(ObstacleStateEnum value) {
    obstacle = value;
    if (jumpState == LANDED) setJumpState(NO_JUMP);
}

bool Block::shootOrAttackCollision(GameObject*) { return false; }

void Block::wakeUp() { wakeUpNearPlayer(); }

void Block::goToSleep() { goToSleepFarFromPlayer(); }
