#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// One frame of a sheet, in atlas pixels: `rect` has a top-left origin and the unrotated trimmed
// size; `offset` is the trimmed centre minus the untrimmed centre (y up).
struct SheetFrameDefinition {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

struct SheetDefinition {
    int format = 0;
    std::string textureFileName;  // as written in the metadata; empty when it names none
    Size textureSize;             // from the metadata; zero when absent
    std::vector<SheetFrameDefinition> frames;
};

// Reads a plist sprite sheet (data formats 0 to 3). nullopt, with `error` naming the frame and
// the key, when the sheet is malformed.
std::optional<SheetDefinition> parseSpriteSheet(std::string_view xml, std::string& error);

// "{x,y}" / "{w,h}" and "{{x,y},{w,h}}", blanks and fractions allowed; nullopt when malformed.
std::optional<Vec2> parsePlistPoint(std::string_view text);
std::optional<Rect> parsePlistRect(std::string_view text);

}  // namespace engine
