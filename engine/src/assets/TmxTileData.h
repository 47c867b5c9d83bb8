#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes the text of a layer's <data> into exactly `cells` gids (flip flags kept). The
// encoding is "csv" or "base64", the compression "", "zlib", "gzip" or "zstd". Decompression
// writes into a buffer of exactly cells * 4 bytes, so no input can make it allocate more. False,
// with `error` saying what is wrong, for anything else.
bool decodeTileData(std::string_view text, std::string_view encoding, std::string_view compression,
                    size_t cells, std::vector<uint32_t>& gids, std::string& error);

// Whether this build reads zstd-compressed layers.
bool tileDataSupportsZstd();

}  // namespace engine
