#pragma once
// The tile set of character icons that level maps place their objects with, so that every
// object shows its character in the editor. Its list (content/levels/characters.txt) gives
// each icon's tile id, for good: a map refers to an icon by that id.
#include <map>
#include <string>
#include <vector>

#include "Art.h"

namespace contentgen {

constexpr const char* kIconTileset = "characters";
constexpr const char* kHintIcon = "hint";

// Character name -> the sprite frame it is created with (its first "idle_right" frame), read
// from the character files under jsonDir; "player" is the first figure's.
std::map<std::string, std::string> characterFrames(const std::string& jsonDir);

// The names in tile id order; throws naming the file and line for a name listed twice.
std::vector<std::string> readIconList(const std::string& path);

// 16-pixel cells at source scale, 8 a row; an icon is the character's first frame (a taller
// one, the finish flag, is shrunk to fit) and the hint's is the signpost tile.
Image iconsImage(const std::vector<std::string>& names, const ArtLibrary& art,
                 const std::map<std::string, std::string>& frames);

// The .tsx beside the image (at the small resolution): each tile's type is its name.
std::string iconsTileset(const std::vector<std::string>& names);

}  // namespace contentgen
