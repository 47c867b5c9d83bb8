/*
 * Converts between bytes and base64 text. Decoding looks each character up in a 256-entry table
 * built at compile time, which gives a 6-bit value or one of three markers, and shifts the values
 * through an accumulator that yields a byte once eight bits are there. Encoding takes three bytes
 * at a time.
 */
#include "assets/Base64.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t INVALID = 0xFF;
constexpr uint8_t BLANK = 0xFE;
constexpr uint8_t PAD = 0xFD;

constexpr std::array<uint8_t, 256> makeTable() {
    std::array<uint8_t, 256> table{};
    table.fill(INVALID);
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<uint8_t>(ALPHABET[i])] = i;
    for (char blank : {' ', '\t', '\r', '\n'}) table[static_cast<uint8_t>(blank)] = BLANK;
    table['='] = PAD;
    return table;
}

constexpr std::array<uint8_t, 256> TABLE = makeTable();

}  // namespace

std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t accumulator = 0;
    int bits = 0;
    size_t symbols = 0;
    size_t padding = 0;
    for (char c : text) {
        uint8_t value = TABLE[static_cast<uint8_t>(c)];
        if (value == BLANK) continue;
        if (value == INVALID) return std::nullopt;
        // Padding may be left out altogether: "TQ" decodes like "TQ==", but the check after the
        // loop refuses "TQ=".
        if (value == PAD) {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after the padding
        ++symbols;
        accumulator = (accumulator << 6) | value;
        bits += 6;
        // For "TWFu", T = 19 and W = 22 make 1238 in 12 bits: the top eight give 77, 'M', and the
        // low four, 6, wait for the next symbol.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(accumulator >> bits));
            accumulator &= (1u << bits) - 1;
        }
    }
    // A lone symbol in the last group cannot hold a byte; padding never exceeds two.
    if (symbols % 4 == 1 || padding > 2 || (padding > 0 && (symbols + padding) % 4 != 0)) return std::nullopt;
    return bytes;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t count = std::min<size_t>(3, bytes.size() - i);
        // Absent bytes count as zero. A lone 'M' (77) becomes 77 << 16, whose first two symbols
        // are 19 'T' and 16 'Q', so the text is "TQ==".
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 symbols; '=' fills the rest.
        for (size_t k = 0; k < 4; ++k) text += k <= count ? ALPHABET[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

}  // namespace engine
