// Row-by-row PNG decoding through libpng, for images too large to hold twice.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/ImageDecoder.h"

namespace engine {

namespace {

// What the libpng callbacks share: the read position for readBytes and the text left by fail.
// bytes is borrowed and must outlive the read struct.
struct Reader {
    const std::string* bytes;
    size_t offset;
    char message[200];
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    // offset never passes the size, so the subtraction cannot wrap: with 100 bytes, offset 96 and
    // count 8, 4 < 8 raises the error. png_error does not return.
    if (reader->bytes->size() - reader->offset < count) png_error(png, "the file ends early");
    std::memcpy(out, reader->bytes->data() + reader->offset, count);
    reader->offset += count;
}

void fail(png_structp png, png_const_charp message) {
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    // The Reader starts zeroed and the copy stops one short of the array, so a text over 199
    // characters is cut but still terminated.
    std::strncpy(reader->message, message ? message : "broken data", sizeof reader->message - 1);
    // libpng does not allow an error handler to return; this lands at the setjmp in readRows.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// The whole image decoded at once, handed on in bands.
bool bandsOfWhole(const std::string& bytes, int bandRows, int& width, int& height, const PixelBand& band,
                  std::string& error) {
    DecodedImage image;
    if (!decodePng(bytes, image, error)) return false;
    width = image.width;
    height = image.height;
    // The last band may be shorter: height 10 with bandRows 4 gives 4, 4 and 2 rows.
    for (int top = 0; top < height; top += bandRows)
        band(top, std::min(bandRows, height - top), &image.pixels[static_cast<size_t>(top) * width]);
    return true;
}

// Everything libpng may jump out of lives here, without objects to destroy on the way.
bool readRows(png_structp png, png_infop info, Reader& reader, int bandRows, int& width, int& height,
              bool& interlaced, uint32_t* buffer, size_t bufferPixels, const PixelBand& band) {
    // A libpng error further down comes back here with a nonzero value and turns into false; the
    // text is in reader by then.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, readBytes);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // Returns true with width still 0, which sends the caller to the whole-image route. Interlaced
    // rows are complete only after the last pass, and rows wider than planned would overrun the
    // buffer.
    if (interlaced || static_cast<size_t>(w) * static_cast<size_t>(bandRows) > bufferPixels) return true;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    // Whatever the file holds, rows come out as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Only images without alpha get the opaque filler; transparency stored beside a palette or
    // colour has become real alpha through png_set_expand.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row layout");
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        for (int r = 0; r < rows; ++r)
            png_read_row(png, reinterpret_cast<png_bytep>(buffer + static_cast<size_t>(r) * w), nullptr);
        // The same buffer serves the next band, so the callback must use or copy the pixels before
        // it returns.
        band(top, rows, buffer);
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool decodePngInBands(const std::string& bytes, int bandRows, int& width, int& height, const PixelBand& band,
                      std::string& error) {
    // With 0 or fewer rows to a band the loops over top would never advance.
    bandRows = std::max(1, bandRows);
    Reader reader{&bytes, 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, fail, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    // One band of rows, sized by the width at its fixed place in the header (an image whose
    // header says otherwise is decoded whole).
    png_uint_32 w = 0;
    std::vector<uint32_t> buffer;
    bool interlaced = false;
    width = height = 0;
    // The width is big-endian in bytes 16 to 19, so 0, 0, 4, 0 gives 1024; 24 bytes take in the
    // height as well.
    if (bytes.size() >= 24) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data()) + 16;
        w = (png_uint_32(b[0]) << 24) | (png_uint_32(b[1]) << 16) | (png_uint_32(b[2]) << 8) | b[3];
    }
    // A width above 65536 gets no buffer, so readRows returns before it reads a row and the image
    // is decoded whole.
    if (w > 0 && w <= (1u << 16)) buffer.resize(static_cast<size_t>(w) * static_cast<size_t>(bandRows));
    const bool ok =
        readRows(png, info, reader, bandRows, width, height, interlaced, buffer.data(), buffer.size(), band);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        error = reader.message;
        return false;
    }
    // No band has been handed out in this case, so starting again from row 0 repeats nothing.
    if (interlaced || width == 0) return bandsOfWhole(bytes, bandRows, width, height, band, error);
    return true;
}

}  // namespace engine
