#pragma once

#include <map>
#include <string>

namespace engine {

// A property map of a map object or layer; TMX typed properties are kept as their text.
using ValueMap = std::map<std::string, std::string>;

// Reads a property as a number. The default when the key is absent or its text is not a number
// as a whole; valueAsInt truncates a fraction ("12.75" gives 12) and gives the default when the
// value does not fit an int.
float valueAsFloat(const ValueMap& map, const std::string& key, float fallback = 0);
int valueAsInt(const ValueMap& map, const std::string& key, int fallback = 0);
std::string valueAsString(const ValueMap& map, const std::string& key, const std::string& fallback = {});

}  // namespace engine
