#pragma once

#include <string>

namespace leapling {

// The content root when --resources is not given: resources/ beside the program (the build
// tree links the source tree's there) or, installed, ../share/leapling/resources. Empty when
// neither exists.
std::string defaultResourcesDir();

// The demo's few content files (a tile map and its tileset): demo/ beside the program or,
// installed, ../share/leapling/demo.
std::string demoContentDir();

// The user's data folder for saved progress, $XDG_DATA_HOME/leapling/ (created); empty with the
// reason in `error`. A store left in the doubled folder of earlier versions is moved into it.
std::string defaultDataDir(std::string& error);

struct StoreMove {
    std::string dataDir;   // the folder whose store the game uses now
    std::string message;   // what was done, for the log; "" when there was nothing to move
    bool warning = false;  // the message tells of a store that was not moved
};

// Moves settings.db (with its -wal and -shm files) from `oldDir` into `newDir` when `newDir` has
// none, the database last, so that a move cut short is finished by the next call. When a file
// cannot be moved the game keeps using `oldDir`; an old store beside a new one stays where it
// is, with a warning. Nothing is ever deleted but the emptied old folder.
StoreMove moveOldStore(const std::string& oldDir, const std::string& newDir);

// Makes sure the folder exists; false with the reason in `error`.
bool prepareDirectory(const std::string& dir, std::string& error);

bool isDirectory(const std::string& path);

// True when the folder a file would be written into exists.
bool parentDirectoryExists(const std::string& file);

}  // namespace leapling
