#pragma once

#include <string>

namespace leapling {

struct LauncherOptions;

// --level-file PATH.tmx and --world N: a map of the editor's played at once, in world N (from 0)
// or the world its "world" property names.
bool parseLevelFile(const std::string& text, LauncherOptions& options);
bool parseWorld(const std::string& text, LauncherOptions& options);
// --preview FILE: the level whole as a PNG after its first frame, headless.
bool parsePreview(const std::string& text, LauncherOptions& options);

// The one line saying why the options do not go together; "" when they do.
std::string levelFileConflict(const LauncherOptions& options);

}  // namespace leapling
