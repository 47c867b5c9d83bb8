/*
 * Lays frames out on a single sheet, describes that sheet as a plist, and builds evenly spaced
 * tile set images. packSheet works at source scale and sheetPlist multiplies its numbers by the
 * factor, so one packing serves all resolutions.
 */
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace contentgen {

PackedSheet packSheet(const std::vector<const ArtFrame*>& input) {
    std::vector<const ArtFrame*> frames = input;
    // With the tallest first, a shelf's height is set by its first frame. The name breaks ties, so
    // the order of the input does not matter.
    std::stable_sort(frames.begin(), frames.end(), [](const ArtFrame* a, const ArtFrame* b) {
        if (a->image.height != b->image.height) return a->image.height > b->image.height;
        return a->name < b->name;
    });
    long area = 0;
    int widest = 0;
    for (auto* f : frames) {
        area += long(f->image.width + 1) * (f->image.height + 1);
        widest = std::max(widest, f->image.width + 2);
    }
    // The width doubles until the widest frame fits with its borders and a square of that side has
    // 15 percent to spare. An area of 5000 needs 5750, so 64 (4096) is too small and 128 is taken.
    int width = 64;
    while (width < widest || long(width) * width < area * 1.15) width *= 2;

    PackedSheet out;
    int x = 1, y = 1, shelf = 0;
    for (auto* f : frames) {
        // The extra pixel is the right-hand border: at x 40 in a sheet 64 wide, a frame of 24
        // would need 65 and starts a new shelf.
        if (x + f->image.width + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        out.frames.push_back({f->name, x, y, f->image.width, f->image.height});
        x += f->image.width + 1;
        shelf = std::max(shelf, f->image.height);
    }
    // Adds the last shelf and its border; the height is not rounded to a power of two.
    int height = y + shelf + 1;
    out.image = Image(width, height);
    // Must run before the sort below, while both lists still have the same order.
    for (size_t i = 0; i < frames.size(); ++i) blit(out.image, frames[i]->image, out.frames[i].x, out.frames[i].y);
    std::sort(out.frames.begin(), out.frames.end(),
              [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
    return out;
}

std::string sheetPlist(const PackedSheet& sheet, int k, const std::string& textureFile) {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n";
    for (const auto& f : sheet.frames) {
        int w = f.w * k, h = f.h * k;
        o << "\t\t<key>" << f.name << "</key>\n\t\t<dict>\n"
          << "\t\t\t<key>frame</key>\n\t\t\t<string>{{" << f.x * k << "," << f.y * k << "},{" << w << "," << h
          << "}}</string>\n"
          << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
          << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
          << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>{{0,0},{" << w << "," << h << "}}</string>\n"
          << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << w << "," << h << "}</string>\n"
          << "\t\t</dict>\n";
    }
    o << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
      << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
      << "\t\t<key>realTextureFileName</key>\n\t\t<string>" << textureFile << "</string>\n"
      << "\t\t<key>size</key>\n\t\t<string>{" << sheet.image.width * k << "," << sheet.image.height * k
      << "}</string>\n"
      << "\t\t<key>textureFileName</key>\n\t\t<string>" << textureFile << "</string>\n"
      << "\t</dict>\n</dict>\n</plist>\n";
    return o.str();
}

Image tilesetImage(const std::vector<const ArtFrame*>& tiles, int columns, int tileSize) {
    // Rounds up, so 10 tiles in 4 columns take 3 rows. An empty set still gets one blank row;
    // columns must be above 0.
    int rows = int((tiles.size() + columns - 1) / columns);
    Image img(columns * tileSize, std::max(rows, 1) * tileSize);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Image& t = tiles[i]->image;
        if (t.width != tileSize || t.height != tileSize)
            throw std::runtime_error("tile '" + tiles[i]->name + "' is not " + std::to_string(tileSize) + " pixels square");
        // Tile 5 in 4 columns lands in column 1, row 1, counting from 0.
        blit(img, t, int(i % columns) * tileSize, int(i / columns) * tileSize);
    }
    return img;
}

}  // namespace contentgen
