#pragma once

namespace engine {
class Sprite;
}

namespace leapling {

// The demo's character: two frames packed in an in-memory sheet (the second stored turned, as
// sheet packers do), registered in the sprite-frame cache as "demo_walk_1" and "demo_walk_2",
// and a sprite that walks with them. Autoreleased.
engine::Sprite* createDemoWalker();

}  // namespace leapling
