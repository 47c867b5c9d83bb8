/*
 * Turns tables of integers into bytes and back by shifting, so the layout is the same on every
 * processor.
 */
#include "progress/RecordBlob.h"

#include <algorithm>

engine::Data encodeRecord(const std::vector<int32_t>& entries) {
    std::vector<uint8_t> bytes;
    bytes.reserve(entries.size() * 4);
    for (int32_t entry : entries) {
        // Unsigned, so the shifts work on the plain bit pattern: 258 becomes the bytes 2, 1, 0, 0.
        auto value = static_cast<uint32_t>(entry);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
    }
    return engine::Data(std::move(bytes));
}

void decodeRecordInto(const engine::Data& blob, std::vector<int32_t>& entries) {
    size_t count = std::min(blob.getSize() / 4, entries.size());
    const uint8_t* bytes = blob.getBytes();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* at = bytes + i * 4;
        // The top byte is widened first; shifted as an int it could run into the sign bit.
        uint32_t value = at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
        entries[i] = static_cast<int32_t>(value);
    }
}
