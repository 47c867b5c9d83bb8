/*
 * Parses and formats numbers without regard to the locale, using from_chars and to_chars. A parse
 * succeeds only if the entire text is one number in range, so callers trim blanks first with
 * trimBlanks. The float version goes through the double one to share its finite check.
 */
#include "assets/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end refuses "12px" and "1.5" as an int; from_chars itself takes
    // no leading blank or plus sign.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> parseStrictInt(std::string_view text) { return parseWhole<int>(text); }

std::optional<uint32_t> parseStrictUInt32(std::string_view text) { return parseWhole<uint32_t>(text); }

std::optional<double> parseStrictDouble(std::string_view text) {
    // from_chars would accept "inf" and "nan"; a coordinate can never be either.
    auto value = parseWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<float> parseStrictFloat(std::string_view text) {
    auto value = parseStrictDouble(text);
    // Must come before the cast, since converting a double beyond the float range is undefined:
    // 1e39 is refused here.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

// The result points into the caller's buffer and has no terminating zero, so use its length and
// keep the buffer alive.
std::string_view formatFloat(float value, char (&buffer)[32]) {
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, ec == std::errc() ? static_cast<size_t>(ptr - buffer) : 0};
}

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

}  // namespace engine
