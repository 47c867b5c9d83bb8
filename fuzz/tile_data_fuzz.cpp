// A layer's <data> text in every encoding and compression, decoded into a fixed cell count.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/TmxTileData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Two bytes steer the run and the rest is the text: a first byte of 8 picks entry 2, base64
    // with zlib.
    if (size < 2) return 0;
    static const char* const ENCODINGS[][2] = {{"csv", ""},         {"base64", ""},     {"base64", "zlib"},
                                               {"base64", "gzip"},  {"base64", "zstd"}, {"xml", ""}};
    const auto* chosen = ENCODINGS[data[0] % 6];
    // Gives 1 to 1021 cells, never zero.
    const size_t cells = data[1] * 4u + 1;
    std::vector<uint32_t> gids;
    std::string error;
    engine::decodeTileData(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2), chosen[0],
                           chosen[1], cells, gids, error);
    // The cell count is promised only when no error is reported.
    if (error.empty() && gids.size() != cells) __builtin_trap();
    return 0;
}
