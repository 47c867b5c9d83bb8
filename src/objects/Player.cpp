#include "objects/Player.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/actions/Actions.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/TileHelper.h"

Player::Player() {
    sleeping = false;
    headingState = RIGHT;
}

Player* Player::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Player(), frameName);
}

Player* Player::create(const PlayerDef& def, const AnimationMap& animations) {
    Player* player = createWithSpriteFrameName(def.frame);
    if (player == nullptr) return nullptr;
    player->takeOver(def.frame, animations);
    player->takeOverMotion(def);
    player->id = def.id;
    player->upgrade = def.upgrade;
    player->setGravity(true);
    player->setCanJump(true);
    player->canAttack = true;
    player->canKillByJump = def.canKillByJump;
    player->ammoVector.clear();
    player->setLife(GameConfig::getInstance().getGameplayConfig().player_life);
    player->setAdditionalButton(def.additionalButton);
    player->bulletTypes = def.bulletTypes;
    return player;
}

void Player::setAdditionalButton(const std::string& value) {
    additionalButton = value;
    extraAction = extraActionNamed(value);
}

PlayerDef Player::definition() const {
    PlayerDef def;
    describeMotion(def);
    def.id = id;
    def.canKillByJump = canKillByJump;
    def.additionalButton = additionalButton;
    def.bulletTypes = bulletTypes;
    def.upgrade = upgrade;
    return def;
}

Player* Player::clone(LevelContext* level) const {
    Player* player = create(definition(), animations);
    if (player != nullptr) player->finishClone(level, true);
    return player;
}

void Player::update(float dt) {
    if (!ammoVector.empty() && shootCooldown >= 0) shootCooldown -= 1;
    if (updateAttackCounter()) return;
    if (hit >= 1) hit -= 1;
    GameObject::update(dt);
    updateBullets();
    tileCollision();
    collisionHazardTiles();
}

bool Player::updateAttackCounter() {
    if (attackCounter >= 1) {
        attackCounter -= 1;
        collisionAttack();
        return true;  // frozen while the attack runs
    }
    if (attackCounter == 0) {
        stopActionByTag(AnimationHelper::ATTACK_LEFT);
        stopActionByTag(AnimationHelper::ATTACK_RIGHT);
        attackCounter = -1;
    } else if (attackCounter >= -9) {
        attackCounter -= 1;
    }
    return false;
}

void Player::updateBullets() {
    for (Bullet* bullet : std::vector<Bullet*>(ammoVector)) {
        if (!bullet->isVisible()) continue;
        if (bullet->getLifeTime() <= 0) {
            bullet->showDestroyAnimationAndRemove();
        } else {
            bullet->collisionShoot();
        }
    }
}

bool Player::tileCollision() {
    if (!GameObject::tileCollision() || levelContext == nullptr || levelContext->getTileMap() == nullptr)
        return false;
    engine::TileMap* map = levelContext->getTileMap();
    TileHelper::collisionTile(this, map->getLayer(Constants::getInstance().tileLayerName), map->getMapSize(),
                              map->getTileSize());
    return false;
}

void Player::collisionHazardTiles() {
    if (levelContext == nullptr || levelContext->getTileMap() == nullptr) return;
    engine::TileMap* map = levelContext->getTileMap();
    TileHelper::simpleCollisionTile(this, map->getLayer(Constants::getInstance().hazardLayerName),
                                    map->getMapSize(), map->getTileSize(), 0.7f);
}

void Player::simpleCollisionCallback() {
    if (levelContext != nullptr) levelContext->playerHitByEnemyCallback();
}

void Player::attack() {
    if (attackCounter > 0) return;
    attackCounter = 7;
    checkAndStartAnimation(
        headingState != LEFT ? AnimationHelper::ATTACK_RIGHT : AnimationHelper::ATTACK_LEFT, false);
}

void Player::collisionAttack() {
    if (levelContext == nullptr) return;
    for (const engine::RefPtr<engine::Node>& node : levelContext->getGameObjectVector()) {
        auto* object = dynamic_cast<GameObject*>(node.get());
        if (object == nullptr || dynamic_cast<Player*>(object) != nullptr) continue;
        if (object->shootOrAttackCollision(this)) levelContext->destroyGameObject(object);
    }
}

void Player::prepareToShoot() {
    if (shootCooldown > 0) return;
    for (Bullet* bullet : ammoVector) {
        if (bullet->isVisible()) continue;
        shootCooldown = 10;
        shootBullet(bullet, headingState);
        return;
    }
}

void Player::jumpFromObject() {
    jumpState = BOUNCE;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { resetJumpState(); })}));
}

bool Player::increaseLife() {
    setLife(life + 1);
    const int maximum = GameConfig::getInstance().getGameplayConfig().player_life;
    if (life <= maximum) return true;
    setLife(maximum);
    return false;
}

void Player::restore() {
    setPosition(lastGroundPosition);
    desiredPosition = lastGroundPosition;
    velocity = engine::Vec2::ZERO;
    onGround = false;
    disabled = false;
    sleeping = false;
    setJumpState(NO_JUMP);
    setMovementState(STOP);
    setObstacle(NO_OBSTACLE);
    setHeadingState(RIGHT);
    hit = 40;
}

void Player::setObstacle(ObstacleStateEnum value) { obstacle = value; }

bool Player::shootOrAttackCollision(GameObject*) { return false; }
