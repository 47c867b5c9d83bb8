/*
 * Turns colour names into RGBA values by a linear search through a fixed table. Both functions
 * test "clear" before the table, as it has no entry there and is the one name with alpha 0. Names
 * must match exactly, including case.
 */
#include "Palette.h"

#include <stdexcept>
#include <utility>

namespace contentgen {
namespace {

// DawnBringer's 32-colour palette, named after its author's colour names.
const std::pair<const char*, uint32_t> kColours[] = {
    {"black", 0x000000},       {"valhalla", 0x222034},    {"loulou", 0x45283c},
    {"cedar", 0x663931},       {"rope", 0x8f563b},        {"tahiti", 0xdf7126},
    {"twine", 0xd9a066},       {"pancho", 0xeec39a},      {"fizz", 0xfbf236},
    {"atlantis", 0x99e550},    {"christi", 0x6abe30},     {"elf", 0x37946e},
    {"dell", 0x4b692f},        {"verdigris", 0x524b24},   {"opal", 0x323c39},
    {"koamaru", 0x3f3f74},     {"venice", 0x306082},      {"royal", 0x5b6ee1},
    {"cornflower", 0x639bff},  {"viking", 0x5fcde4},      {"steel", 0xcbdbfc},
    {"white", 0xffffff},       {"heather", 0x9badb7},     {"topaz", 0x847e87},
    {"dimgray", 0x696a6a},     {"smokey", 0x595652},      {"clairvoyant", 0x76428a},
    {"brown", 0xac3232},       {"mandy", 0xd95763},       {"plum", 0xd77bba},
    {"rainforest", 0x8f974a},  {"stinger", 0x8a6f30},
};

}  // namespace

Rgba paletteColour(const std::string& name) {
    if (name == "clear") return {0, 0, 0, 0};
    for (const auto& [n, v] : kColours) {
        if (name == n) {
            // The table holds 0xRRGGBB and each cast keeps the low eight bits: 0x6abe30 gives
            // 0x6a, 0xbe and 0x30. Table colours are fully opaque.
            return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                    static_cast<uint8_t>(v), 255};
        }
    }
    throw std::out_of_range("unknown palette colour '" + name + "'");
}

// Accepts exactly the names that paletteColour resolves without throwing.
bool isPaletteName(const std::string& name) {
    if (name == "clear") return true;
    for (const auto& c : kColours)
        if (name == c.first) return true;
    return false;
}

}  // namespace contentgen
