#pragma once

namespace engine {
class DrawNode;
class TileMap;
}  // namespace engine

// Darkness in the openings of the map's pits: a column whose bottom cell has neither ground nor
// a hazard falls out of the map. Without it, the near background shows through a pit in the
// ground's own green and the pit reads as a dip. Each pit gets a fill that darkens downwards
// from the lower of its two rims, and a dark line down each wall. In the map's space, to be
// added behind its layers. Null for a map without such pits (or without the ground layer).
engine::DrawNode* createPitShade(const engine::TileMap& map);
