#pragma once

#include <string>

#include "GameEntry.h"

namespace leapling {

// The settings store a run uses. A map file's run (--level-file) plays with the player's
// settings, figure and money but must save nothing: it works on a copy in a fresh temporary
// folder, removed with this object.
class PlayTestStore {
public:
    explicit PlayTestStore(const LaunchOptions& launch);
    ~PlayTestStore();
    PlayTestStore(const PlayTestStore&) = delete;
    PlayTestStore& operator=(const PlayTestStore&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
    std::string _folder;  // the copy's, when there is one
};

}  // namespace leapling
