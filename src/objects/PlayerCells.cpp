/*
 * Answers the contacts that TileHelper::collisionTile() reports for the figure, mostly by
 * correcting _desiredPosition, which the helper applies to the node afterwards. A ceiling contact,
 * and a floor contact during a dive, first looks for an interaction object on the cell. Such an
 * object can have the cell blasted away or let the figure pass; otherwise the cell acts as solid.
 */
#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "engine/platform/Director.h"
#include "engine/scene/TileMap.h"
#include "objects/Bullet.h"
#include "objects/LevelContext.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/TileHelper.h"

// The player's side of the tile collision: floors, ceilings, corners and the special cells
// that interaction objects mark (breakable, pass-through).

void Player::aboveCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) {
    // True means the cell was broken or lets the figure through, so it must not stop the rise.
    if (checkInteractionObjectCollision(tile.rect.origin, tile.tileCoordinate)) return;
    stopUnderCeiling(overlap);
}

void Player::belowCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) {
    setObstacle(NO_OBSTACLE);
    // Only a dive still in the air goes on to the special cells; any other contact is an ordinary
    // landing.
    if (_jumpState != DIVE || _onGround) {
        landWhileFalling(overlap);
        return;
    }
    if (_levelContext != nullptr) _levelContext->showCrashCloud();
    if (checkInteractionObjectCollision(tile.rect.origin, tile.tileCoordinate)) return;
    if (!canBreakFloor()) return;
    // Lifts the figure by the depth it sank in: an overlap 5 high raises it by 5.
    _desiredPosition.y += overlap.size.height;
    _velocity.y = 0;
    _jumpState = NO_JUMP;  // the dive ends on solid floor
}

void Player::defaultCollisionCallback(const CollisionTile& tile, const engine::Rect& overlap) {
    // Only a tall, narrow overlap is a wall corner; a flat one is a floor or ceiling edge.
    if (overlap.size.height <= overlap.size.width || overlap.size.height <= tile.rect.size.height * 0.5f)
        return;
    // On a tile 32 high, an overlap 6 wide and 20 high gets here and pushes the figure 6 away from
    // the wall; one 6 wide and 14 high does not.
    const bool onTheLeft = tile.index == TileHelper::tileTopLeft || tile.index == TileHelper::tileBottomLeft;
    _desiredPosition.x += onTheLeft ? overlap.size.width : -overlap.size.width;
}

bool Player::canBreakFloor() const { return _extraAction == ExtraActionEnum::DOWN; }

bool Player::checkInteractionObjectCollision(const engine::Vec2& origin, const engine::Vec2& cell) {
    if (_levelContext == nullptr || _levelContext->getTileMap() == nullptr) return false;
    engine::TileMap* map = _levelContext->getTileMap();
    const Constants& names = Constants::getInstance();
    const engine::TileMapLayer* layer = map->getLayer(names.tileLayerName);
    const engine::TileMapObjectGroup* group = map->getObjectGroup(names.interactionObjectsName);
    // A broken cell has no tile any more, though its object stays in the group, so it must end
    // here.
    if (layer == nullptr || layer->getTileAt(cell) == nullptr || group == nullptr) return false;
    const float scale = engine::Director::getInstance().getContentScaleFactor();
    for (const engine::ValueMap& object : group->getObjects()) {
        const float x = static_cast<float>(static_cast<int>(engine::valueAsFloat(object, "x"))) * scale;
        const float y = static_cast<float>(static_cast<int>(engine::valueAsFloat(object, "y"))) * scale;
        // Objects are matched by exact position: whole map units times the scale must equal the
        // cell's origin. The first match decides, and a name not known here leaves the cell solid.
        if (x != origin.x || y != origin.y) continue;
        const std::string name = engine::valueAsString(object, "name");
        if (name == names.destroyInteraction) {
            destroyBlock(origin, cell);
            return true;
        }
        return name == names.jumpInteraction || name == names.climbInteraction;
    }
    return false;
}

void Player::prepareBlockBlast() {
    if (_blockBlast != nullptr || _levelContext == nullptr) return;
    Bullet* prototype = Prototypes::getInstance().getBulletObject("bullet");
    if (prototype != nullptr) _blockBlast = prototype->clone(_levelContext);
}

void Player::destroyBlock(const engine::Vec2& origin, const engine::Vec2& cell) {
    engine::TileMap* map = _levelContext->getTileMap();
    // Does nothing if the blast exists. The block still breaks when no blast could be made.
    prepareBlockBlast();
    Bullet* blast = _blockBlast.get();
    if (blast != nullptr) {
        blast->setIsFriend(true);
        blast->setPosition(origin);
        blast->setContentSize(map->getTileSize());
        blast->setVisible(true);
        blast->setDisabled(false);
        // Twice the tile size when it strikes, so 64 by 64 for tiles of 32, which reaches beyond
        // the broken cell.
        blast->setContentSize(map->getTileSize() * 2);
        blast->collisionShoot();
    }
    map->getLayer(Constants::getInstance().tileLayerName)->removeTileAt(cell);
    AudioPlayer::playFx(Constants::getInstance().breakSound);
    if (blast != nullptr) _levelContext->explodeGameObject(blast);
}
