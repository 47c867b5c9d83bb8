#pragma once

#include <optional>

// What a level map may set for one placed enemy or block, beyond its character's defaults (the
// map object's properties; level/ObjectProperties reads them).
struct Placement {
    std::optional<bool> facesRight;  // the way a walker, flyer or horizontal mover first goes
    bool startsDown = false;         // a vertical mover's first way
    std::optional<float> range;      // tiles: a mover's way before it turns, a crusher's reach
    std::optional<float> delay;      // seconds: between a shooter's volleys, before a crusher drops
    bool secret = false;             // a coin, heart or bubble in a secret room or alcove
};
