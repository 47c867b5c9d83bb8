/*
 * Parses the options that play or draw a single level map, and checks how they combine. The parse
 * functions store one value each and return false for a bad one; levelFileConflict needs the
 * options complete, since it compares several of them.
 */
#include "LevelFileOptions.h"

#include "Options.h"
#include "ParseNumber.h"

namespace leapling {

bool parseLevelFile(const std::string& text, LauncherOptions& options) {
    if (text.empty()) return false;
    options.launch.levelFile = text;
    return true;
}

bool parseWorld(const std::string& text, LauncherOptions& options) {
    int world = 0;
    if (!parseNumber(std::string_view(text), world) || world < 0) return false;
    options.launch.fileWorld = world;
    return true;
}

bool parsePreview(const std::string& text, LauncherOptions& options) {
    if (text.empty()) return false;
    options.preview = text;
    options.launch.headless = true;
    // Only fills a gap: a --frames count given earlier stays, and one given later replaces this 1.
    if (!options.frames) options.frames = 1;
    return true;
}

// World numbers below 0 mean "not given", which works because the parsers refuse negative input.
// The first conflict found is the one reported.
std::string levelFileConflict(const LauncherOptions& options) {
    if (!options.preview.empty() && options.launch.levelFile.empty() && options.launch.world < 0)
        return "--preview draws a level: give --level W:L or --level-file MAP";
    if (options.launch.fileWorld >= 0 && options.launch.levelFile.empty())
        return "--world goes with --level-file (a shipped level names its world in --level W:L)";
    if (!options.launch.levelFile.empty() && options.launch.world >= 0)
        return "--level and --level-file each choose the level: give one of them";
    return "";
}

}  // namespace leapling
