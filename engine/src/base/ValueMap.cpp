/*
 * Looks up typed values in a map of strings. A missing key or unusable text gives the caller's
 * fallback, with no error reported.
 */
#include "engine/base/ValueMap.h"

#include <cmath>
#include <limits>

#include "assets/StrictNumber.h"

namespace engine {

float valueAsFloat(const ValueMap& map, const std::string& key, float fallback) {
    auto found = map.find(key);
    if (found == map.end()) return fallback;
    return parseStrictFloat(found->second).value_or(fallback);
}

int valueAsInt(const ValueMap& map, const std::string& key, int fallback) {
    auto found = map.find(key);
    if (found == map.end()) return fallback;
    // Read as a double so that fractions are accepted and cut toward zero: "3.7" gives 3, "-3.7"
    // gives -3.
    auto value = parseStrictDouble(found->second);
    if (!value) return fallback;
    double whole = std::trunc(*value);
    // Must precede the cast, which is undefined for values outside int's range.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(whole);
}

std::string valueAsString(const ValueMap& map, const std::string& key, const std::string& fallback) {
    auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace engine
