/*
 * Turns the text of a layer's data into 32-bit tile ids, exactly as many as the caller's cell
 * count. The encoding picks the path: CSV is parsed token by token, while base64 is decoded to
 * bytes, decompressed if a compression is named, and then assembled into ids. Every failure
 * returns false with a message in error. A failed call may leave gids partly filled or untouched,
 * so use it only after true.
 */
#include "assets/TmxTileData.h"

#include <zlib.h>

#ifdef ENGINE_HAVE_ZSTD
#include <zstd.h>
#endif

#include "assets/Base64.h"
#include "assets/StrictNumber.h"

namespace engine {

namespace {

bool readCsv(std::string_view text, size_t cells, std::vector<uint32_t>& gids, std::string& error) {
    gids.clear();
    gids.reserve(cells);
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view token =
            trimBlanks(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        // Some exporters end every row with a comma, the last one too.
        if (token.empty() && comma == std::string_view::npos && !gids.empty()) break;
        // Checked before parsing, so gids never outgrows its reserve. With cells = 2, "1,2,3" is
        // refused at the third token, while "1,2," ends cleanly at its empty tail.
        if (gids.size() == cells) {
            error = "CSV data has more than the " + std::to_string(cells) + " values width x height asks for";
            return false;
        }
        auto gid = parseStrictUInt32(token);
        if (!gid) {
            // The position counts from 1, and the token is cut to 20 characters to keep the
            // message short.
            error = "CSV value " + std::to_string(gids.size() + 1) + " ('" +
                    std::string(token.substr(0, 20)) + "') is not a tile id";
            return false;
        }
        gids.push_back(*gid);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (gids.size() != cells) {
        error = "CSV data has " + std::to_string(gids.size()) + " values, width x height asks for " +
                std::to_string(cells);
        return false;
    }
    return true;
}

// zlib and gzip alike (15 + 32 lets zlib detect the header). The output buffer is exactly the
// declared size: a stream that would inflate further is refused, not given more room.
bool inflateExactly(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, std::string& error) {
    // Zeroed allocator fields make zlib use its default allocation functions.
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        error = "cannot start the zlib decoder";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    // Z_FINISH expects to finish in a single call, which works because the output buffer already
    // has its full size; hence no loop.
    int result = inflate(&stream, Z_FINISH);
    // A finished stream is not enough: input must be used up and output filled, or the layer would
    // hold stray zeros or ignore trailing data.
    bool complete = result == Z_STREAM_END && stream.avail_in == 0 && stream.avail_out == 0;
    if (!complete) {
        // For a 2 x 2 layer the buffer is 16 bytes; a stream yielding 12 ends with avail_out at 4
        // and is reported here as too short, even if extra bytes follow it.
        if (result == Z_STREAM_END && stream.avail_out > 0)
            error = "compressed data inflates to less than width x height x 4 bytes";
        else if (result == Z_STREAM_END)
            error = "compressed data is followed by extra bytes";
        else if (stream.avail_out == 0)
            error = "compressed data inflates past width x height x 4 bytes";
        else
            error =
                std::string("compressed data is corrupt (") + (stream.msg ? stream.msg : "truncated") + ")";
    }
    // Needed on failure as well as success once inflateInit2 has succeeded.
    inflateEnd(&stream);
    return complete;
}

bool decompressZstd(const std::vector<uint8_t>& input, std::vector<uint8_t>& output, std::string& error) {
#ifdef ENGINE_HAVE_ZSTD
    size_t written = ZSTD_decompress(output.data(), output.size(), input.data(), input.size());
    // Errors come back encoded in the returned size, so this test must precede any use of it as a
    // length. Output beyond the buffer's capacity is such an error.
    if (ZSTD_isError(written)) {
        error = std::string("zstd data cannot be decoded within width x height x 4 bytes (") +
                ZSTD_getErrorName(written) + ")";
        return false;
    }
    if (written != output.size()) {
        error = "zstd data decodes to less than width x height x 4 bytes";
        return false;
    }
    return true;
#else
    (void)input;
    (void)output;
    error = "zstd compression is not supported by this build";
    return false;
#endif
}

bool readBase64(std::string_view text, std::string_view compression, size_t cells,
                std::vector<uint32_t>& gids, std::string& error) {
    auto decoded = decodeBase64(text);
    if (!decoded) {
        error = "base64 data is malformed";
        return false;
    }
    std::vector<uint8_t> raw;
    if (compression.empty()) {
        raw = std::move(*decoded);
        // The assembly loop below reads cells * 4 bytes from raw, so the size must match exactly.
        if (raw.size() != cells * 4) {
            error = "base64 data has " + std::to_string(raw.size()) + " bytes, width x height x 4 is " +
                    std::to_string(cells * 4);
            return false;
        }
    } else {
        // Sized beforehand because both decoders take the size of raw as their capacity and as the
        // length they must reach.
        raw.resize(cells * 4);
        bool ok = compression == "zstd"                              ? decompressZstd(*decoded, raw, error)
                  : (compression == "zlib" || compression == "gzip") ? inflateExactly(*decoded, raw, error)
                                                                     : false;
        // An unknown name reaches here as false without a message, while a decoder has already
        // written its own. This relies on error being empty on entry.
        if (!ok && error.empty()) error = "unknown compression '" + std::string(compression) + "'";
        if (!ok) return false;
    }
    gids.resize(cells);
    for (size_t i = 0; i < cells; ++i) {
        const uint8_t* b = &raw[i * 4];
        // Ids are stored low byte first. Assembling them by shifts works on any host byte order:
        // bytes 01 00 00 80 give 0x80000001.
        gids[i] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return true;
}

}  // namespace

bool decodeTileData(std::string_view text, std::string_view encoding, std::string_view compression,
                    size_t cells, std::vector<uint32_t>& gids, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "CSV data cannot be compressed";
            return false;
        }
        return readCsv(text, cells, gids, error);
    }
    if (encoding == "base64") return readBase64(text, compression, cells, gids, error);
    error = "unknown data encoding '" + std::string(encoding) + "'";
    return false;
}

bool tileDataSupportsZstd() {
#ifdef ENGINE_HAVE_ZSTD
    return true;
#else
    return false;
#endif
}

}  // namespace engine
