#pragma once
// The editor's object types for level maps (resources/tiled/objecttypes.xml, named by
// content/leapling.tiled-project): one per character icon and per interaction, each with the
// properties the game reads for it and their defaults, so the property panel offers them.
#include <string>
#include <vector>

namespace contentgen {

// `icons` in tile id order; the characters' behaviour comes from jsonDir/characters/.
std::string objectTypesDocument(const std::vector<std::string>& icons, const std::string& jsonDir);

}  // namespace contentgen
