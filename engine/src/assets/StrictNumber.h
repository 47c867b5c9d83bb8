#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Numbers read from content files. The whole text must be the number (no blanks, no trailing
// characters, no hex or exponent tricks for integers) and it must fit the type; anything else
// is nullopt, so a typo in a map or a sheet is reported instead of silently half-read.
std::optional<int> parseStrictInt(std::string_view text);
std::optional<uint32_t> parseStrictUInt32(std::string_view text);
// Decimal notation with optional fraction and exponent; finite values only.
std::optional<double> parseStrictDouble(std::string_view text);
std::optional<float> parseStrictFloat(std::string_view text);

// The shortest text that reads back as the same float ("64", "12.5").
std::string_view formatFloat(float value, char (&buffer)[32]);

// Blanks (space, tab, CR, LF) trimmed from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace engine
