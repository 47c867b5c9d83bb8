#pragma once
// Pixel art authored as text grids. A source file (content/art/*.txt) holds:
//
//   sheet characters            frames below go into characters.png/.plist
//   tileset tiles_world1        or: frames below form the tile set image of a world
//   palette                     one "<char> <colour name>" per line, until "end"
//   frame NAME [outline=COLOUR] a grid of palette characters, one row a line, until "end"
//   mirror FROM TO              every frame so far whose name holds FROM gets a mirrored
//                               twin with FROM replaced by TO (right-facing -> left-facing)
//   recolor SRC DST c:colour... a copy of SRC with the colours of the listed characters
//                               (of this file's palette) replaced
//   compose DST W H [outline=C] a W x H frame built from "place SRC X Y [mirror] [flip] [xN]"
//                               lines (flip: upside down; xN: enlarged N times), until "end"
//
// Names ending in ".png" are sprite frames that get packed; other names are helpers that
// other frames are built from. Files are read in name order, so a file may use the frames
// of every file before it.
#include <map>
#include <string>
#include <vector>

#include "Image.h"

namespace contentgen {

struct ArtFrame {
    std::string name;
    std::string group;  // sheet or tile set name
    bool tileset = false;
    Image image;
};

class ArtLibrary {
public:
    void readFile(const std::string& path);
    void readFolder(const std::string& folder);

    const ArtFrame& frame(const std::string& name) const;
    bool has(const std::string& name) const { return index_.count(name) != 0; }
    // Frames to pack, in definition order, for one sheet or tile set.
    std::vector<const ArtFrame*> group(const std::string& name) const;
    std::vector<std::string> sheetNames() const;
    std::vector<std::string> tilesetNames() const;
    // Adds a frame (throws when the name is taken).
    void add(ArtFrame frame);
    const std::vector<ArtFrame>& frames() const { return frames_; }

private:
    std::vector<ArtFrame> frames_;
    std::map<std::string, size_t> index_;
};

}  // namespace contentgen
