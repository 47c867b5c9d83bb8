#pragma once
// Pictures of whole levels at source scale, for designers to look at: the world's sky, the
// three tile layers and every placed object in its first frame. Not part of resources/.
#include <map>
#include <string>

#include "Art.h"
#include "Level.h"

namespace contentgen {

// Character name -> the sprite frame it is created with (first "idle_right" frame),
// read from the character files under jsonDir.
std::map<std::string, std::string> characterFrames(const std::string& jsonDir);

Image levelPreview(const LevelMap& map, const ArtLibrary& art, const std::map<std::string, std::string>& frames,
                   const std::string& skyFrame);

}  // namespace contentgen
