#pragma once

#include <string>

namespace leapling {

// The content root when --resources is not given: beside the program, where it is installed,
// or the source tree's resources/.
std::string defaultResourcesDir();

// The demo's few content files (a tile map and its tileset) in the source tree.
std::string demoContentDir();

// The user's data folder for saved progress (created); empty with the reason in `error`.
std::string defaultDataDir(std::string& error);

// Makes sure the folder exists; false with the reason in `error`.
bool prepareDirectory(const std::string& dir, std::string& error);

bool isDirectory(const std::string& path);

// True when the folder a file would be written into exists.
bool parentDirectoryExists(const std::string& file);

}  // namespace leapling
