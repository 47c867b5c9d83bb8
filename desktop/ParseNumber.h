#pragma once

#include <charconv>
#include <string_view>

namespace leapling {

// A number that is the whole text: "12abc", "" and "1e3" for an int are refused.
template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace leapling
