#pragma once

#include <string>
#include <vector>

#include "config/ConfigRecords.h"
#include "engine/platform/Director.h"

// The image folder and design size chosen for a screen at start-up.
struct ResolutionChoice {
    engine::Size size;   // the chosen entry's size; the design resolution is 0.9 of it
    std::string folder;  // the entry's name: the folder under img/ and the tile-size identifier
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
};

// Walks the entries in file order and takes the first whose length (height in portrait, width
// otherwise) times 1.2 reaches the screen's; the last entry when none does. Only the exact
// orientation "portrait" is portrait (fixed width); anything else is landscape (fixed height).
ResolutionChoice chooseResolution(const std::vector<SpriteResolutionConfig>& entries,
                                  const std::string& orientation, const engine::Size& screen);
