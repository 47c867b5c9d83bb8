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
//   coins, hearts, bubbles      secret (true: it lies in a secret room or alcove)
// Anything else, or a value out of its range, is a problem (reported by --check); the object is
// placed with its character's defaults for that property.
struct PlacementReading {
    Placement placement;
    std::vector<std::string> problems;  // one line each, naming the property
};

// `object` is one object of the map's "gameObjects" group, `name` its character.
PlacementReading readPlacement(const engine::ValueMap& object, const std::string& name);

// Custom properties of an object that the game reads none of but `read` (a hint reads its
// "key", an interaction nothing).
std::vector<std::string> unreadProperties(const engine::ValueMap& object,
                                          const std::vector<std::string>& read = {});

// What a "gameObjects" object places: its type (its own, else its icon's), else its name.
std::string objectCharacter(const engine::ValueMap& object);
// A hint's text key: its "key" property, else its name.
std::string hintKey(const engine::ValueMap& object);
