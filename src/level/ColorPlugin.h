#pragma once

#include "engine/base/Color.h"

namespace engine {
class Node;
class Sprite;
class TileMap;
}  // namespace engine

// Colour hooks the map loaders call. This game keeps its maps' own colours, so they change
// nothing; a game that tints its worlds would do it here.
class ColorPlugin {
public:
    static void initLayerBackground(engine::TileMap* map, int world, engine::Node* layer);
    static void initLayerColors(engine::TileMap* map, int world, engine::Node* layer, bool level);
    static engine::Color4B colorHelper(const engine::Color4B& color);
    static void createPixelWall(engine::Node* layer);
    static engine::Sprite* spriteWithColor(const engine::Color4B& color);
};
