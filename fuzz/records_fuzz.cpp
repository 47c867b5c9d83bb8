// Stored unlock and star records of any length and content: decoded into a table that never
// grows, and a table encodes back to the bytes it came from.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "progress/RecordBlob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<int32_t> table(data[0] % 16, 7);
    const size_t before = table.size();
    const engine::Data blob(std::vector<uint8_t>(data + 1, data + size));
    decodeRecordInto(blob, table);
    if (table.size() != before) __builtin_trap();
    const size_t whole = std::min(blob.getSize() / 4, before) * 4;
    const engine::Data again = encodeRecord(table);
    for (size_t i = 0; i < whole; ++i) {
        if (again.getBytes()[i] != blob.getBytes()[i]) __builtin_trap();
    }
    return 0;
}
