#pragma once

#include <string>
#include <vector>

#include "engine/base/ValueMap.h"
#include "objects/Placement.h"

// The custom properties a level map may give one placed object (set in the editor's property
// panel), by character:
//   walking or flying enemies   direction (left, right)
//   shooting enemies            delay (seconds between volleys, above 0)
//   horizontal movers           direction (left, right), range (tiles from the start, above 0)
//   vertical movers             direction (up, down), range
//   crushers                    range (tiles to either side that set it off), delay (seconds
//                               from then to the drop, 0 or more)
// Anything else, or a value out of its range, is a problem (reported by --check); the object is
// placed with its character's defaults for that property.
struct PlacementReading {
    Placement placement;
    std::vector<std::string> problems;  // one line each, naming the property
};

// `object` is one object of the map's "gameObjects" group, `name` its character.
PlacementReading readPlacement(const engine::ValueMap& object, const std::string& name);

// Custom properties of an object that the game reads none of (a hint's, an interaction's).
std::vector<std::string> unreadProperties(const engine::ValueMap& object);
