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

}  // namespace

Enemy::Enemy() : soundCounter(Utility::randomValueBetween(20, 500)) {
    headingState = LEFT;
    movementState = MOVE;
    sleeping = false;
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
    enemy->canMove = def.canMove;
    // Jumping and lunging need a fall back to the ground.
    enemy->setGravity(def.gravity || def.canAttack || def.canJump);
    enemy->audio = def.audio;
    enemy->canAttack = def.canAttack;
    enemy->setCanJump(def.canJump);
    enemy->canFly = def.canFly;
    enemy->bulletTypes = def.bulletTypes;
    return enemy;
}

EnemyDef Enemy::definition() const {
    EnemyDef def;
    describeMotion(def);
    def.life = life;
    def.bulletTypes = bulletTypes;
    def.gravity = gravity;
    def.canFly = canFly;
    def.canAttack = canAttack;
    def.canJump = canJump;
    def.canMove = canMove;
    def.audio = audio;
    return def;
}

Enemy* Enemy::clone(LevelContext* level) const {
    Enemy* enemy = create(definition(), animations);
    if (enemy != nullptr) enemy->finishClone(level, false);
    return enemy;
}

void Enemy::place(const Placement& placement) {
    if (placement.facesRight) headingState = *placement.facesRight ? RIGHT : LEFT;
    if (placement.delay) volleyFrames = std::max(1, static_cast<int32_t>(std::lround(*placement.delay * 60)));
}

void Enemy::update(float dt) {
    if (!isVisible() || disabled) return;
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
    if (!canFly) return;
    if (ySpeed > 0) {
        const int r = Utility::randomValueBetween(0, 100);
        if (r >= 86) {
            velocity.y = static_cast<float>(velocity.y + ySpeed * -2.0 * 0.002);
        } else if (r <= 14) {
            velocity.y = static_cast<float>(velocity.y + 2.0 * ySpeed * 0.002);
        }
    }
    soundCounter -= 1;
    if (soundCounter <= 0) {
        soundCounter = Utility::randomValueBetween(800, 1200);
        AudioPlayer::playFx(audio);
    }
}

void Enemy::updateAttackAndShoot() {
    if (!ammoVector.empty()) {
        updateShoot();
    } else if (getCanAttack()) {
        updateLunge();
    }
}

void Enemy::updateShoot() {
    if (actionCounter > 0) {
        actionCounter -= 1;
        return;
    }
    if (canMove) velocity = engine::Vec2::ZERO;
    // Until a bullet is fired the counter stays at 0; one squash at a time leads to the shot, and
    // a new one every frame would only pile up squashes fighting over the scale.
    if (getActionByTag(shootSquashTag) != nullptr) return;
    engine::Action* squash = engine::Sequence::create(
        {engine::ScaleTo::create(0.025f, 0.9f), engine::ScaleTo::create(0.025f, 1.1f),
         engine::ScaleTo::create(0.025f, 0.9f), engine::ScaleTo::create(0.025f, 1.0f),
         engine::CallFunc::create([this] { prepareToShoot(); })});
    squash->setTag(shootSquashTag);
    runAction(squash);
}

void Enemy::updateLunge() {
    const float unit = static_cast<float>(Constants::getOffset());
    if (attackCounter == 100) {
        velocity += engine::Vec2(xSpeed * unit, ySpeed * unit);
        actionCounter = 15;
        onGround = false;
    } else if (actionCounter >= 1) {
        actionCounter -= 1;
        const float a = static_cast<float>(actionCounter);
        velocity.y += static_cast<float>(ySpeed * 0.15) * a * a / 100;
        onGround = false;
    }
    // It rests at -1: only 100 and "below 0" matter, and an idle lunger counting down for good
    // would pass the int limit.
    if (attackCounter >= 0) attackCounter -= 1;
    if (lungeTriggered()) attack();
}

bool Enemy::lungeTriggered() const {
    if (levelContext == nullptr) return false;
    const float px = levelContext->getPlayerPosition().x;
    const float ex = getPositionX();
    const float w = getContentSize().width;
    if (headingState == RIGHT) return onGround && ex + w < px && px < ex + 2 * w;
    return onGround && ex - 2 * w < px && px < ex - w;
}

void Enemy::attack() {
    if (attackCounter < 0 && getCanAttack()) attackCounter = 100;
}

void Enemy::prepareToShoot() {
    HeadingStateEnum heading = getHeadingState();
    for (Bullet* bullet : ammoVector) {
        if (bullet->isVisible()) continue;
        actionCounter = volleyFrames > 0 ? volleyFrames : Utility::randomValueBetween(300, 350);
        shootBullet(bullet, heading);
        heading = heading == LEFT ? RIGHT : LEFT;  // a volley goes forwards and backwards
    }
}

void Enemy::updateMove(float dt) {
    if (!canMove) {
        faceThePlayer();
        return;
    }
    const bool blocked = (obstacle == OBSTACLE_LEFT && headingState == LEFT) ||
                         (obstacle == OBSTACLE_RIGHT && headingState == RIGHT);
    if (blocked && jumpState <= JUMPING) {
        setObstacle(NO_OBSTACLE);
        velocity.x /= 2;
        headingState = headingState == LEFT ? RIGHT : LEFT;
    }
    GameObject::update(dt);
}

void Enemy::faceThePlayer() {
    onGround = true;
    desiredPosition = getPosition();
    if (levelContext == nullptr) return;
    const engine::Vec2 e = getPosition();
    const engine::Vec2 p = levelContext->getPlayerPosition();
    const bool mirrored = e.x < p.x || (e.x == p.x && e.y < p.y);
    setFlippedX(mirrored);
    headingState = mirrored ? RIGHT : LEFT;
    checkAndStartAnimation(mirrored ? AnimationHelper::IDLE_RIGHT : AnimationHelper::IDLE_LEFT,
                           flipAnimationX);
}

bool Enemy::playerCollision() {
    if (!GameObject::playerCollision() || levelContext == nullptr) return false;
    Player* player = levelContext->getPlayer();
    if (player == nullptr) return false;
    const engine::Rect pb = Utility::getBoundingBox(player);
    const engine::Rect eb = Utility::getBoundingBox(this);
    if (!pb.intersectsRect(eb)) return false;
    const engine::Rect i = Utility::calculateIntersection(pb, eb);
    const bool stomp = i.size.width * 3 > i.size.height && pb.origin.y - pb.size.height / 10 > eb.origin.y;
    if (stomp && player->getHit() <= 0 && player->getCanKillByJump()) {
        levelContext->destroyGameObject(this);
        player->jumpFromObject();
    } else {
        levelContext->playerHitByEnemyCallback();
    }
    return false;
}

bool Enemy::shootOrAttackCollision(GameObject* attacker) {
    if (!isVisible() || disabled) return false;
    return attacker->getBoundingBox().intersectsRect(getBoundingBox());
}

bool Enemy::tileCollision() {
    if (!GameObject::tileCollision() || !getCanMove()) return false;
    if (levelContext == nullptr || levelContext->getTileMap() == nullptr) return false;
    engine::TileMap* map = levelContext->getTileMap();
    const bool edgeMode = !(canJump || canFly) && !getCanAttack();
    TileHelper::collisionTile(this, map->getLayer(Constants::getInstance().tileLayerName), map->getMapSize(),
                              map->getTileSize(), edgeMode);
    return false;
}

void Enemy::aboveCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    stopUnderCeiling(overlap);
}

void Enemy::belowCollisionCallback(const CollisionTile&, const engine::Rect& overlap) {
    setObstacle(NO_OBSTACLE);
    landWhileFalling(overlap);
}

void Enemy::setObstacle(ObstacleStateEnum value) {
    if (jumpState == LANDED) {
        obstacle = value;
        setJumpState(NO_JUMP);
    } else if (value != NO_OBSTACLE && canJump && obstacle != value) {
        setJumpState(JUMP);  // a jumping enemy jumps at a wall instead of turning
    } else {
        obstacle = value;
    }
}
