#pragma once

#include <string>

// The names of worlds and levels as the player reads them. worlds.json names them in English;
// a language file translates a name by an entry whose key is that English name, and a name it
// lacks reads in English.

// The shown name of `world`; empty for a world the catalogue lacks.
std::string shownWorldName(int world);
// The shown name of level `level` of `world`; empty for a level the catalogue lacks.
std::string shownLevelName(int world, int level);
