/*
 * Flies a projectile and takes it out of play when it hits something or leaves the map. Visibility
 * doubles as the pool state: a hidden bullet is free, and Enemy::prepareToShoot picks only hidden
 * ones. Each frame update works out _desiredPosition, tests the player, then the tiles, and
 * tileCollision makes the move real. Foe bullets report a hit to the level context, while friendly
 * ones skip that test and work through collisionShoot.
 */
#include "objects/Bullet.h"

#include <algorithm>

#include "config/Constants.h"
#include "engine/scene/TileMap.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/TileHelper.h"
#include "util/Utility.h"

Bullet::Bullet() {
    _headingState = LEFT;
    _movementState = MOVE;
    _sleeping = false;
}

Bullet* Bullet::createWithSpriteFrameName(const std::string& frameName) {
    return adoptWithSpriteFrameName(new Bullet(), frameName);
}

Bullet* Bullet::create(const BulletDef& def, const AnimationMap& animations) {
    Bullet* bullet = createWithSpriteFrameName(def.frame);
    if (bullet == nullptr) return nullptr;
    bullet->takeOver(def.frame, animations);
    bullet->takeOverMotion(def);
    bullet->_audio = def.audio;
    // Only the starting value is set; _lifeTime stays 0 until resetLifeTime is called, and a
    // bullet flown without that call would sink from its first frame.
    bullet->_initialLifeTime = def.lifeTime;
    bullet->_bulletRotation = def.rotation;
    return bullet;
}

BulletDef Bullet::definition() const {
    BulletDef def;
    describeMotion(def);
    def.rotation = _bulletRotation;
    def.lifeTime = _initialLifeTime;
    def.audio = _audio;
    return def;
}

Bullet* Bullet::clone(LevelContext* level) const {
    Bullet* bullet = create(definition(), _animations);
    // _isFriend is not part of the definition, so a clone starts as a foe bullet until setIsFriend
    // is called.
    if (bullet != nullptr) bullet->_levelContext = level;
    return bullet;
}

void Bullet::update(float dt) {
    if (!isVisible() || _disabled) return;
    if (!_sleeping) {
        const float unit = static_cast<float>(Constants::getOffset());
        // Only the horizontal speed is damped, and before the push is added, so it would settle at
        // ten pushes if the clamp below did not stop it earlier.
        _velocity.x = static_cast<float>(_velocity.x * 0.9);
        // Counts frames, not seconds, and goes on below zero, so the sinking lasts until the
        // bullet is hidden or disabled.
        _lifeTime -= 1;
        _velocity += engine::Vec2(_xSpeed * unit, _ySpeed * unit) * dt;
        // Tighter vertically than the shared clamp: bullets barely climb.
        _velocity.x = std::clamp(_velocity.x, 0.0f, 3 * unit);
        _velocity.y = std::clamp(_velocity.y, -unit, static_cast<float>(Constants::getOffset() / 2));
        float dx = _velocity.x * dt;
        float dy = _velocity.y * dt;
        setFlippedX(true);
        if (_headingState == LEFT) {
            setFlippedX(false);
            dx = -dx;
        }
        // A bullet 16 high drops 2 more per frame here, whatever dt is, and covers 1.2 times its
        // usual way forward.
        if (_lifeTime <= 0) {
            // The flight time is over: sink by an eighth of the height per frame, a little faster.
            dy += getContentSize().height * -0.125f;
            dx = static_cast<float>(dx * 1.2);
        }
        _desiredPosition = getPosition() + engine::Vec2(dx, dy);
    }
    playerCollision();
    tileCollision();
}

bool Bullet::playerCollision() {
    if (!GameObject::playerCollision() || _isFriend || _levelContext == nullptr) return false;
    Player* player = _levelContext->getPlayer();
    if (player == nullptr) return false;
    if (!Utility::getBoundingBox(player).intersectsRect(Utility::getBoundingBox(this))) return false;
    // Either flag alone makes update return at once, so one bullet hits the player once. Firing it
    // again needs both set back.
    setDisabled(true);
    setVisible(false);
    _levelContext->explodeGameObject(this);
    _levelContext->playerHitByEnemyCallback();
    return false;
}

bool Bullet::tileCollision() {
    if (!GameObject::tileCollision() || _levelContext == nullptr || _levelContext->getTileMap() == nullptr)
        return false;
    engine::TileMap* map = _levelContext->getTileMap();
    setOnGround(false);
    TileHelper::simpleCollisionTile(this, map->getLayer(Constants::getInstance().tileLayerName),
                                    map->getMapSize(), map->getTileSize(), 1.0f);
    setPosition(_desiredPosition);
    // Friendly bullets are not hidden here when they leave the map.
    if (!_isFriend) returnToPoolWhenOutside(map);
    return false;
}

void Bullet::returnToPoolWhenOutside(const engine::TileMap* map) {
    // Outside the map no cell can stop it, so without this the owner could never fire it again.
    const engine::Size size(map->getMapSize().width * map->getTileSize().width,
                            map->getMapSize().height * map->getTileSize().height);
    const engine::Vec2 p = getPosition();
    // A map 100 tiles wide with tiles of 16 ends at 1600: a bullet at exactly 1600 still counts as
    // inside, one at 1601 is hidden.
    if (p.x < 0 || p.x > size.width || p.y < 0 || p.y > size.height) {
        stopAllActions();
        setVisible(false);
    }
}

void Bullet::simpleCollisionCallback() {
    setVisible(false);
    if (_levelContext != nullptr) _levelContext->explodeGameObject(this);
}

void Bullet::collisionShoot() {
    if (_levelContext == nullptr) return;
    for (const engine::RefPtr<GameObject>& node : _levelContext->getGameObjectVector()) {
        GameObject* object = node.get();
        if (object->isPlayer()) continue;
        // There is no break after a hit: if two enemies overlap the bullet in this frame, both are
        // destroyed, although the bullet is already hidden after the first.
        if (object->shootOrAttackCollision(this)) {
            _levelContext->destroyGameObject(object);
            setVisible(false);
            setDisabled(true);
        }
    }
}

// A bullet does not turn at walls, so it keeps no obstacle state; simpleCollisionCallback ends its
// flight instead.
void Bullet::setObstacle(ObstacleStateEnum) {}

// Answering false keeps bullets from being destroyed by each other in collisionShoot.
bool Bullet::shootOrAttackCollision(GameObject*) { return false; }
