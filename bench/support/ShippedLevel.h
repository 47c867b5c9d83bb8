#pragma once

#include "engine/base/Geometry.h"

class GameScene;

namespace bench_support {

// Loads the shipped content once, as the game does on a landscape screen (the large folder, a
// tile unit of 128 points); false when resources/ has none.
bool loadShippedContent();

// Starts level `level` of world `world` on a screen of `pixels` and lets it run past its start;
// null when it does not load.
GameScene* startLevel(int world, int level, const engine::Size& pixels = engine::Size(1280, 720));

}  // namespace bench_support
