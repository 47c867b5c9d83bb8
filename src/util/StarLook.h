#pragma once

namespace engine {
class Sprite;
}  // namespace engine

// A star of a level's three: an earned one in gold, one not earned as an outline with a dark
// inside, so both read on the light sky of the menus and on the dark veil of the popups. Null
// when the star art is missing.
engine::Sprite* createStar(bool earned);
