#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard base64 (RFC 4648 alphabet, '=' padding only at the end); blanks anywhere are
// skipped. nullopt for any other character or a length that does not make whole bytes.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
// The same alphabet with padding, no line breaks.
std::string encodeBase64(std::string_view bytes);

}  // namespace engine
