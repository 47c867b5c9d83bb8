#pragma once
// Cross-checks between the generated parts: every sprite frame, sheet, map and sound the
// JSON files name must exist, so a typo fails the generator instead of the game.
#include <set>
#include <string>
#include <vector>

namespace contentgen {

struct Generated {
    std::set<std::string> frames;  // packed sprite frame names
    std::set<std::string> sheets;  // plist file names
    std::set<std::string> maps;    // tmx file names
    std::set<std::string> audio;   // paths without extension, e.g. "audio/jump"
    std::set<std::string> fonts;   // paths, e.g. "fonts/DotGothic16-Regular.ttf"
    // (map file, name) of every game object and every hint placed in the maps.
    std::vector<std::pair<std::string, std::string>> mapObjects, mapHints;
};

// Parses every JSON file under jsonDir (strictly) and checks its references.
// Returns the problems found, one line each; empty when all is well.
std::vector<std::string> checkJson(const std::string& jsonDir, const Generated& g);

}  // namespace contentgen
