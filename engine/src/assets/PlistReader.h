#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of an XML property list. Numbers and dates keep their text; the sheet reader
// parses what it needs strictly.
struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Dict, Array };

    Kind kind = Kind::String;
    std::string text;                  // String, Integer, Real
    bool boolean = false;              // Boolean
    std::vector<std::string> keys;     // Dict: keys[i] names children[i]
    std::vector<PlistValue> children;  // Dict and Array

    // The dictionary entry of that key (the last one if repeated); null when absent.
    const PlistValue* find(std::string_view key) const;
};

// A sprite sheet of ours has a few thousand values; each takes far more memory than its XML.
inline constexpr size_t MAX_PLIST_VALUES = 1 << 18;

// Parses the text of an XML property list (length-bounded; tinyxml2 limits the depth; at most
// MAX_PLIST_VALUES values). The root value on success; otherwise nullopt and `error` says what
// is wrong.
std::optional<PlistValue> parsePlist(std::string_view xml, std::string& error);

}  // namespace engine
