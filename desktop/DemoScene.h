#pragma once

namespace engine {
class Scene;
}

namespace leapling {

// What the launcher shows when the game is not available: a small scene of the engine's own
// (coloured sky, a tiled floor, a walking character, a fading and a spinning node), laid out in
// the director's visible area. Autoreleased, named "demo".
engine::Scene* createDemoScene();

}  // namespace leapling
