// Tile collision on tiny maps drawn as text ('#' a solid cell), 32-point cells.
#include <filesystem>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/TileMap.h"
#include "game/level/LevelHarness.h"
#include "objects/Bullet.h"
#include "objects/Enemy.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "objects/TileHelper.h"

// Tests draw a map, place a clone of a fixture object on it and run one collision pass. Rows are
// written from the top, but positions have y pointing up, so in a map of three rows the last row
// spans y 0 to 32 and the first y 64 to 96.
class TileHelperTest : public LevelHarness {
protected:
    // Rows from the top; the map's single layer is "tileLayer".
    void draw(const std::vector<std::string>& rows) {
        std::string csv;
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                csv += rows[r][c] == '#' ? "1" : "0";
                // A comma follows each cell except the very last, so a row's end is separated as
                // well: nine cells have eight commas.
                if (r + 1 < rows.size() || c + 1 < rows[r].size()) csv += ",";
            }
            csv += "\n";
        }
        // The width comes from the first row, so all rows have to be equally long.
        const std::string w = std::to_string(rows[0].size()), h = std::to_string(rows.size());
        // The map names its image without a folder, so the image has to lie beside it. Overwriting
        // is needed because a test may draw several maps in the same folder.
        std::filesystem::copy_file(testing_support::fixture("game/img/small/tiles.png"),
                                   data.file("tiles.png"), std::filesystem::copy_options::overwrite_existing);
        testing_support::writeFile(
            data.file("tiny.tmx"),
            "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" width=\"" + w + "\" height=\"" + h +
                "\" tilewidth=\"32\" tileheight=\"32\"><tileset firstgid=\"1\" name=\"t\" tilewidth=\"32\" "
                "tileheight=\"32\" tilecount=\"2\" columns=\"2\"><image source=\"tiles.png\" width=\"64\" "
                "height=\"32\"/></tileset><layer name=\"tileLayer\" width=\"" +
                w + "\" height=\"" + h + "\"><data encoding=\"csv\">" + csv + "</data></layer></map>");
        map = engine::TileMap::create(data.file("tiny.tmx"));
        ASSERT_TRUE(map);
        layer = map->getLayer("tileLayer");
    }
    void collide(GameObject* object, bool edgeMode = false) {
        TileHelper::collisionTile(object, layer, map->getMapSize(), map->getTileSize(), edgeMode);
    }
    // The clone has no level context. Position, heading and ground state are left to each test to
    // set.
    engine::RefPtr<Player> figure() { return Prototypes::getInstance().getPlayerObject(0)->clone(nullptr); }
    engine::RefPtr<Enemy> walker() {
        return Prototypes::getInstance().getEnemyObject("walker")->clone(nullptr);
    }

    engine::RefPtr<engine::TileMap> map;
    // Belongs to map and is valid only while that map is held; each draw replaces both.
    engine::TileMapLayer* layer = nullptr;
};

TEST_F(TileHelperTest, NeighboursComeInTheirFixedOrder) {
    struct Case {
        int position, column, row;
    };
    // Columns count from the left and rows from the top, with the middle cell at (1, 1). The
    // position is the index each neighbour must have in the returned list.
    const Case cases[] = {{TileHelper::tileBelow, 1, 2},      {TileHelper::tileAbove, 1, 0},
                          {TileHelper::tileLeft, 0, 1},       {TileHelper::tileRight, 2, 1},
                          {TileHelper::tileTopLeft, 0, 0},    {TileHelper::tileTopRight, 2, 0},
                          {TileHelper::tileBottomLeft, 0, 2}, {TileHelper::tileBottomRight, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        std::vector<std::string> rows(3, "...");
        rows[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] = '#';
        draw(rows);
        // (48, 48) is the centre of the middle cell, so all eight neighbours lie on the map.
        const auto tiles =
            TileHelper::getSurroundingTilesAtPosition({48, 48}, layer, map->getMapSize(), map->getTileSize());
        ASSERT_EQ(tiles.size(), 8u);
        // Exactly one cell is solid, so a gid of 1 at another index would mean that two neighbours
        // had changed places.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(tiles[static_cast<size_t>(i)].gid, i == c.position ? 1 : 0) << i;
        const CollisionTile& solid = tiles[static_cast<size_t>(c.position)];
        EXPECT_EQ(solid.tileCoordinate,
                  engine::Vec2(static_cast<float>(c.column), static_cast<float>(c.row)));
        // Turns the row into a y that points up: the cell below has row 2 and starts at y 0, the
        // one above has row 0 and starts at y 64.
        EXPECT_EQ(solid.rect, engine::Rect(32.0f * static_cast<float>(c.column),
                                           32.0f * static_cast<float>(2 - c.row), 32, 32));
    }
}

TEST_F(TileHelperTest, CellsBeyondTheMapAreEmpty) {
    // All cells are solid, so an empty neighbour can only be one that lies beyond the map.
    draw({"###", "###", "###"});
    // In the top-left cell: nothing above it and nothing on its left.
    const auto tiles =
        TileHelper::getSurroundingTilesAtPosition({16, 80}, layer, map->getMapSize(), map->getTileSize());
    // Cell (0, 0) has five neighbours off the map. They keep their places in the list with gid 0
    // and a zero rectangle, so the indexes of the others don't shift.
    for (int i : {TileHelper::tileAbove, TileHelper::tileTopLeft, TileHelper::tileTopRight,
                  TileHelper::tileLeft, TileHelper::tileBottomLeft}) {
        EXPECT_EQ(tiles[static_cast<size_t>(i)].gid, 0) << i;
        EXPECT_EQ(tiles[static_cast<size_t>(i)].rect, engine::Rect::ZERO) << i;
    }
    EXPECT_EQ(tiles[TileHelper::tileBelow].gid, 1);
}

TEST_F(TileHelperTest, TheFloorIsResolvedBeforeTheWall) {
    draw({"....", "..#.", "####"});
    const auto player = figure();
    // Sunk 2 points into the floor and 2 into the wall on the right, moving right and down.
    player->setPosition({54, 42});
    player->setDesiredPosition({56, 40});
    // The floor's top is at y 32 and the wall's left side at x 64. Lifting by 2 and pushing left
    // by 2 turns (56, 40) into (54, 42).
    collide(player.get());
    EXPECT_TRUE(player->getOnGround());
    // The floor callback clears the obstacle; the wall, run after it, sets it again.
    EXPECT_EQ(player->getObstacle(), GameObject::OBSTACLE_RIGHT);
    EXPECT_EQ(player->getPosition(), engine::Vec2(54, 42));
}

TEST_F(TileHelperTest, EdgeModeStopsAWalkerAtTheLedge) {
    struct Case {
        GameObject::HeadingStateEnum heading;
        float x, desiredX;
        bool stops;
    };
    // The platform spans x 64 to 160; the margin is a tenth of a tile unit (3.2 points).
    const Case cases[] = {{GameObject::LEFT, 70, 67.2f, true},
                          {GameObject::LEFT, 70, 67.4f, false},
                          {GameObject::RIGHT, 154, 156.8f, true},
                          {GameObject::RIGHT, 154, 156.6f, false}};
    draw({".......", ".......", "..###.."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desiredX);
        const auto enemy = walker();
        enemy->setHeadingState(c.heading);
        // Set so that the check below can tell the paths apart: a stop leaves it true, while the
        // resolution finds no floor contact at y 44 and clears it.
        enemy->setOnGround(true);
        enemy->setPosition({c.x, 44});
        enemy->setDesiredPosition({c.desiredX, 44});
        collide(enemy.get(), true);
        const auto side =
            c.heading == GameObject::LEFT ? GameObject::OBSTACLE_LEFT : GameObject::OBSTACLE_RIGHT;
        EXPECT_EQ(enemy->getObstacle() == side, c.stops);
        // A stop skips the resolution and leaves standing on ground as it was.
        EXPECT_EQ(enemy->getOnGround(), c.stops);
        // The desired position is taken over in both cases; a stop marks the obstacle but doesn't
        // move the walker back.
        EXPECT_EQ(enemy->getPositionX(), c.desiredX);
    }
}

TEST_F(TileHelperTest, EdgeModeOverNothingStopsARightWalkerAtOnce) {
    // The only solid cell is in column 0. The walker is in column 2, so none of its neighbours is
    // solid and there is no ledge to measure a distance from.
    draw({"....", "....", "#..."});
    const auto enemy = walker();
    enemy->setHeadingState(GameObject::RIGHT);
    enemy->setPosition({80, 60});
    enemy->setDesiredPosition({80.5f, 59});
    collide(enemy.get(), true);
    EXPECT_EQ(enemy->getObstacle(), GameObject::OBSTACLE_RIGHT);
    EXPECT_EQ(enemy->getPosition(), engine::Vec2(80.5f, 59));
}

TEST_F(TileHelperTest, TheMapSidesHoldAnObjectAndCountAsGround) {
    struct Case {
        float desiredX;
        GameObject::ObstacleStateEnum obstacle;
    };
    draw({"....", "....", "####"});
    // The map is 4 * 32 = 128 points wide, so the two desired positions are exactly its left and
    // right sides.
    for (const Case& c : {Case{0, GameObject::OBSTACLE_LEFT}, Case{128, GameObject::OBSTACLE_RIGHT}}) {
        SCOPED_TRACE(c.desiredX);
        const auto player = figure();
        player->setPosition({60, 80});
        player->setDesiredPosition({c.desiredX, 79});
        collide(player.get());
        // Only x goes back to where the object was, 60; y still takes the desired 79.
        EXPECT_EQ(player->getPosition(), engine::Vec2(60, 79));
        EXPECT_EQ(player->getObstacle(), c.obstacle);
        // The floor's top is at y 32, far below, so it is the side of the map that counts as
        // ground here.
        EXPECT_TRUE(player->getOnGround());
    }
}

TEST_F(TileHelperTest, AnObjectBelowTheMapIsHidden) {
    draw({"....", "....", "#..."});
    const auto player = figure();
    player->setPosition({80, 5});
    // Column 2 has no floor, so nothing stops the fall and the desired y ends up below the map's
    // lower edge at 0.
    player->setDesiredPosition({80, -12});
    collide(player.get());
    EXPECT_FALSE(player->isVisible());
}

TEST_F(TileHelperTest, TheSimpleTestCountsOnlyTheLowerLeftPartOfACell) {
    struct Case {
        engine::Vec2 centre;
        float sizeFactor;
        bool touches;
    };
    // The solid cell spans x 64 to 96 and y 32 to 64; the 8-point bullet stands in the cell on its left.
    const Case cases[] = {{{62, 40}, 0.7f, true},
                          {{62, 40}, 1.0f, true},
                          {{62, 60}, 0.7f, false},
                          {{62, 60}, 1.0f, true},
                          {{58, 40}, 1.0f, false}};
    draw({"...", "..#", "..."});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.y << " " << c.sizeFactor);
        // Each case needs its own bullet, because one that touched a cell stays hidden.
        const engine::RefPtr<Bullet> bullet(
            Prototypes::getInstance().getBulletObject("bullet")->clone(nullptr));
        bullet->setPosition(c.centre);
        TileHelper::simpleCollisionTile(bullet.get(), layer, map->getMapSize(), map->getTileSize(),
                                        c.sizeFactor);
        EXPECT_EQ(!bullet->isVisible(), c.touches);  // a bullet that touches a cell is hidden
    }
}
