// Load times of a large level map (1000 x 100 cells, CSV and zlib) and of a 2048 x 2048 sheet
// with 500 frames. The inputs are generated into a temporary folder once per run.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/Base64.h"
#include "assets/SpriteSheetParser.h"
#include "assets/TmxParser.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Ref.h"
#include "engine/scene/TileMap.h"

namespace {

// The text in mapFile repeats these sizes as plain numbers (the layer's 1000 x 100, the 32 point
// tiles, the 128 x 128 image), and sheetFile does the same with {2048,2048}, so a change here must
// be made there too.
constexpr int MAP_WIDTH = 1000, MAP_HEIGHT = 100, TILE = 32;
constexpr int SHEET_SIDE = 2048, FRAMES = 500;

// The static is filled by the first call alone, so later calls neither touch the disk nor create
// the folder again. A folder that already exists is kept with its contents.
std::filesystem::path workDirectory() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / "leapling-load-bench";
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

void write(const std::filesystem::path& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are flushed before a
    // parser opens the file. Binary mode keeps line ends in PNG data from being translated.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Appends one PNG chunk: length, four-letter type, data, checksum. The length counts the data
// alone while the CRC covers type and data, so the empty IEND chunk has length 0 but still a CRC
// over its four type bytes.
void appendChunk(std::string& png, const char* type, const std::string& data) {
    auto be32 = [&](uint32_t v) {
        // PNG numbers are big-endian, so the highest byte goes first: 2048 is written as 00 00 08
        // 00.
        for (int shift = 24; shift >= 0; shift -= 8) png += char(v >> shift & 0xFF);
    };
    be32(uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

std::string zlibCompress(const std::string& raw) {
    // compressBound gives the largest size the output can need. compress2 then overwrites size
    // with the length really used, and the resize below cuts off the unused tail.
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 6);
    out.resize(size);
    return out;
}

// An RGBA image with a pattern, so that the decoder has real work to do.
std::string makePng(int width, int height) {
    std::string raw;
    // Each row takes four bytes a pixel and one filter byte: 8,193 bytes for a width of 2048,
    // about 16.8 million for the whole sheet. Reserving them avoids repeated copying as the string
    // grows.
    raw.reserve(size_t(height) * (size_t(width) * 4 + 1));
    for (int y = 0; y < height; ++y) {
        // PNG expects a filter type before every row; 0 means the row is stored unfiltered.
        raw += '\0';
        // The casts keep the low eight bits, so the pattern repeats every 256 pixels: x = 300, y =
        // 5 gives 44, 5, 41 and an opaque alpha of 255.
        for (int x = 0; x < width; ++x) raw += {char(x), char(y), char(x ^ y), char(0xFF)};
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    for (int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header += char(v >> shift & 0xFF);
    // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing. With the two sizes this makes the 13 bytes an IHDR must have.
    header += {8, 6, 0, 0, 0};
    // The order is fixed by the format: IHDR comes first and IEND last.
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlibCompress(raw));
    appendChunk(png, "IEND", "");
    return png;
}

// Rows 71 to 99 are full (29,000 cells), and the 11 rows 0, 7, up to 70 hold three cells in five
// (6,600). Ids run from 1 to 16 to match the tileset's firstgid and tilecount: row 71, column 5
// gives 1 + 76 % 16 = 13.
std::vector<uint32_t> levelGids() {
    // Cells not set below stay 0, which TMX reads as no tile.
    std::vector<uint32_t> gids(size_t(MAP_WIDTH) * MAP_HEIGHT, 0);
    // Ground in the bottom rows, platforms above: about a third of the cells hold a tile.
    for (int row = 0; row < MAP_HEIGHT; ++row)
        for (int column = 0; column < MAP_WIDTH; ++column)
            if (row > 70 || (row % 7 == 0 && column % 5 < 3))
                gids[size_t(row) * MAP_WIDTH + column] = 1 + (column + row) % 16;
    return gids;
}

// Any encoding but "csv" is written as zlib data in base64. The word also goes into the file name,
// so both variants lie side by side.
std::string mapFile(const std::string& encoding) {
    auto path = workDirectory() / ("level-" + encoding + ".tmx");
    // A file left by an earlier run is used as it is, so a change to the generator shows only once
    // the folder has been deleted.
    if (std::filesystem::exists(path)) return path.string();
    std::vector<uint32_t> gids = levelGids();
    std::string data;
    if (encoding == "csv") {
        // A comma follows each id but the last, with a line break after every full row: i = 999
        // adds ",\n" and i = 99,999 just "\n".
        for (size_t i = 0; i < gids.size(); ++i)
            data += std::to_string(gids[i]) +
                    (i + 1 < gids.size() ? (i % MAP_WIDTH == MAP_WIDTH - 1 ? ",\n" : ",") : "\n");
    } else {
        // Four bytes an id, 400,000 in all, copied as they lie in memory. On a little-endian host
        // that is the byte order TMX asks for.
        std::string raw(reinterpret_cast<const char*>(gids.data()), gids.size() * 4);
        data = engine::encodeBase64(zlibCompress(raw));
    }
    // The image is written before the map because the map's existence alone decides whether a
    // later call generates anything. 4 x 4 tiles of 32 pixels give the 128 x 128 named in the
    // tileset.
    write(workDirectory() / "tiles.png", makePng(4 * TILE, 4 * TILE));
    write(path,
          "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"" + std::to_string(MAP_WIDTH) +
              "\" height=\"" + std::to_string(MAP_HEIGHT) +
              "\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
              " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"16\" "
              "columns=\"4\">\n"
              "  <image source=\"tiles.png\" width=\"128\" height=\"128\"/>\n </tileset>\n"
              " <layer name=\"tileLayer\" width=\"1000\" height=\"100\">\n  <data encoding=\"" +
              (encoding == "csv" ? std::string("csv\">") : std::string("base64\" compression=\"zlib\">")) +
              data + "</data>\n </layer>\n</map>\n");
    return path.string();
}

std::string sheetFile() {
    auto path = workDirectory() / "sheet.plist";
    if (std::filesystem::exists(path)) return path.string();
    // Written before the plist for the same reason as the tile image in mapFile.
    write(workDirectory() / "sheet.png", makePng(SHEET_SIDE, SHEET_SIDE));
    std::string frames;
    // 25 x 20 frames of 80 x 100 pixels; every third one rotated, every fifth trimmed.
    for (int i = 0; i < FRAMES; ++i) {
        // Frame 27 starts at (160, 100). The last one, 499, starts at (1920, 1900) and ends at
        // (2000, 2000), inside the sheet.
        int x = (i % 25) * 80, y = (i / 25) * 100;
        bool rotated = i % 3 == 0;
        // A rotated frame states its size before turning, so it still fills an 80 x 100 cell.
        std::string size = rotated ? "{100,80}" : "{80,100}";
        frames += "<key>frame" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
                  std::to_string(x) + "," + std::to_string(y) + "}," + size +
                  "}</string><key>offset</key><string>" + (i % 5 == 0 ? "{1.5,-2}" : "{0,0}") +
                  "</string><key>rotated</key><" + (rotated ? "true" : "false") +
                  "/><key>sourceColorRect</key><string>{{0,0}," + size +
                  "}</string><key>sourceSize</key><string>" + size + "</string></dict>\n";
    }
    write(
        path,
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
            "<string>sheet.png</string><key>size</key><string>{2048,2048}</string></dict></dict></plist>\n");
    return path.string();
}

void parseMap(benchmark::State& state, const std::string& encoding) {
    // Generating the file happens before the loop and is not timed.
    std::string path = mapFile(encoding);
    for (auto _ : state) {
        std::string error;
        auto map = engine::parseTmxFile(path, error);
        if (!map) state.SkipWithError(error.c_str());
        // Keeps the compiler from dropping a result nobody reads.
        benchmark::DoNotOptimize(map);
    }
}

void loadMapNode(benchmark::State& state, const std::string& encoding) {
    std::string path = mapFile(encoding);
    for (auto _ : state) {
        std::string error;
        engine::TileMap* map = engine::TileMap::create(path, &error);
        if (!map) state.SkipWithError(error.c_str());
        // Draining in every iteration keeps released nodes from piling up, and its time counts as
        // part of the result. The texture cache is emptied only after the loop, so whatever it
        // holds is shared by all iterations.
        engine::AutoreleasePool::drain();
    }
    engine::TextureCache::getInstance().removeAllTextures();
}

void BM_ParseTmxCsv(benchmark::State& state) { parseMap(state, "csv"); }
void BM_ParseTmxZlib(benchmark::State& state) { parseMap(state, "zlib"); }
void BM_TileMapCsv(benchmark::State& state) { loadMapNode(state, "csv"); }
void BM_TileMapZlib(benchmark::State& state) { loadMapNode(state, "zlib"); }

void BM_ParseSheet(benchmark::State& state) {
    // The file is read once beforehand, so the loop measures parsing without disk access.
    std::string text = *engine::FileUtils::readText(sheetFile());
    for (auto _ : state) {
        std::string error;
        auto sheet = engine::parseSpriteSheet(text, error);
        // A sheet that parses but yields another number of frames than 500 is a failure too.
        if (!sheet || sheet->frames.size() != FRAMES) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(sheet);
    }
}

// Includes decoding the 2048 x 2048 texture, as a first load does.
void BM_LoadSheet(benchmark::State& state) {
    std::string path = sheetFile();
    auto& cache = engine::SpriteFrameCache::getInstance();
    for (auto _ : state) {
        if (!cache.addSpriteFramesWithFile(path)) state.SkipWithError("sheet did not load");
        // Only the load is timed. Frames, textures and pooled objects are dropped while the clock
        // stands still, so that the next iteration has to load the sheet anew.
        state.PauseTiming();
        cache.removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::drain();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ParseTmxCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseTmxZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileMapCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TileMapZlib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond);

}  // namespace
