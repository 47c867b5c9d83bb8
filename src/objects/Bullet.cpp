#include "objects/Bullet.h"

#include <algorithm>

#include "config/Constants.h"
#include "engine/scene/TileMap.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/TileHelper.h"
#include "util/Utility.h"

Bullet::Bullet() {
    headingState = LEFT;
    movementState = MOVE;
    sleeping = false;
}

Bullet* Bullet::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Bullet(), frameName);
}

Bullet* Bullet::create(const BulletDef& def, const AnimationMap& animations) {
    Bullet* bullet = createWithSpriteFrameName(def.frame);
    if (bullet == nullptr) return nullptr;
    bullet->takeOver(def.frame, animations);
    bullet->takeOverMotion(def);
    bullet->audio = def.audio;
    bullet->initialLifeTime = def.lifeTime;
    bullet->bulletRotation = def.rotation;
    return bullet;
}

BulletDef Bullet::definition() const {
    BulletDef def;
    describeMotion(def);
    def.rotation = bulletRotation;
    def.lifeTime = initialLifeTime;
    def.audio = audio;
    return def;
}

Bullet* Bullet::clone(LevelContext* level) const {
    Bullet* bullet = create(definition(), animations);
    if (bullet != nullptr) bullet->levelContext = level;
    return bullet;
}

void Bullet::update(float dt) {
    if (!isVisible() || disabled) return;
    if (!sleeping) {
        const float unit = static_cast<float>(Constants::getOffset());
        velocity.x = static_cast<float>(velocity.x * 0.9);
        lifeTime -= 1;
        velocity += engine::Vec2(xSpeed * unit, ySpeed * unit) * dt;
        // Tighter vertically than the shared clamp: bullets barely climb.
        velocity.x = std::clamp(velocity.x, 0.0f, 3 * unit);
        velocity.y = std::clamp(velocity.y, -unit, static_cast<float>(Constants::getOffset() / 2));
        float dx = velocity.x * dt;
        float dy = velocity.y * dt;
        setFlippedX(true);
        if (headingState == LEFT) {
            setFlippedX(false);
            dx = -dx;
        }
        if (lifeTime <= 0) {
            // The flight time is over: sink by an eighth of the height per frame, a little faster.
            dy += getContentSize().height * -0.125f;
            dx = static_cast<float>(dx * 1.2);
        }
        desiredPosition = getPosition() + engine::Vec2(dx, dy);
    }
    playerCollision();
    tileCollision();
}

bool Bullet::playerCollision() {
    if (!GameObject::playerCollision() || isFriend || levelContext == nullptr) return false;
    Player* player = levelContext->getPlayer();
    if (player == nullptr) return false;
    if (!Utility::getBoundingBox(player).intersectsRect(Utility::getBoundingBox(this))) return false;
    setDisabled(true);
    setVisible(false);
    levelContext->explodeGameObject(this);
    levelContext->playerHitByEnemyCallback();
    return false;
}

bool Bullet::tileCollision() {
    if (!GameObject::tileCollision() || levelContext == nullptr || levelContext->getTileMap() == nullptr)
        return false;
    engine::TileMap* map = levelContext->getTileMap();
    setOnGround(false);
    TileHelper::simpleCollisionTile(this, map->getLayer(Constants::getInstance().tileLayerName),
                                    map->getMapSize(), map->getTileSize(), 1.0f);
    setPosition(desiredPosition);
    if (!isFriend) returnToPoolWhenOutside(map);
    return false;
}

void Bullet::returnToPoolWhenOutside(const engine::TileMap* map) {
    // Outside the map no cell can stop it, so without this the owner could never fire it again.
    const engine::Size size(map->getMapSize().width * map->getTileSize().width,
                            map->getMapSize().height * map->getTileSize().height);
    const engine::Vec2 p = getPosition();
    if (p.x < 0 || p.x > size.width || p.y < 0 || p.y > size.height) {
        stopAllActions();
        setVisible(false);
    }
}

void Bullet::simpleCollisionCallback() {
    setVisible(false);
    if (levelContext != nullptr) levelContext->explodeGameObject(this);
}

void Bullet::collisionShoot() {
    if (levelContext == nullptr) return;
    for (const engine::RefPtr<engine::Node>& node : levelContext->getGameObjectVector()) {
        auto* object = dynamic_cast<GameObject*>(node.get());
        if (object == nullptr || dynamic_cast<Player*>(object) != nullptr) continue;
        if (object->shootOrAttackCollision(this)) {
            levelContext->destroyGameObject(object);
            setVisible(false);
            setDisabled(true);
        }
    }
}

void Bullet::setObstacle(ObstacleStateEnum) {}

bool Bullet::shootOrAttackCollision(GameObject*) { return false; }
