#pragma once
// The game's one palette (32 colours) and the per-file character maps that refer to it.
#include <cstdint>
#include <map>
#include <string>

namespace contentgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Looks a colour up by its palette name ("black", "christi", ...) or as "clear".
// Throws std::out_of_range for an unknown name.
Rgba paletteColour(const std::string& name);

bool isPaletteName(const std::string& name);

// A file's mapping from grid characters to colours.
using CharPalette = std::map<char, Rgba>;

}  // namespace contentgen
