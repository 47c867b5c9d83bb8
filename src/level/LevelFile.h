#pragma once

#include <string>

namespace engine {
class Scene;
}  // namespace engine

// A level played straight from an editor's map file (the launcher's --level-file): the boot
// loading, then the map playing at once. The file is watched while it plays: a save reloads
// it in place within a second, the player back at the start or where they stood (Tab switches);
// a save that does not load shows why on screen and the last good map plays on. The end of
// such a level, or a restart from its pause card, plays the file again from the start.
struct LevelFileRequest {
    std::string path;
    int world = -1;  // -1: the world its "world" property names, else the world of its tiles
};

// Null when the map cannot be played, with the reason (naming the file) in `error`.
engine::Scene* createLevelFileScene(const LevelFileRequest& request, std::string& error);

// Where a reload puts the player.
enum class LevelFileRestart { AT_START, AT_PLAYER };
LevelFileRestart levelFileRestart();
void setLevelFileRestart(LevelFileRestart restart);

// Reads the file again and swaps the level for it; false, with the reason in `error`, when it
// no longer loads (the running level is left as it is). Only while a map file plays.
bool reloadLevelFile(LevelFileRestart restart, std::string& error);
