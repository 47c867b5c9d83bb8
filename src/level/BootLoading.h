#pragma once

#include <string>
#include <vector>

// What the boot scene loads before any menu or level can show: the common sprite sheets, the
// world catalogue and the characters, the saved progress, and the sounds. Also used by the
// launcher's direct level start, so both ways in see the same content.
void loadBootContent();
// The common sprite sheets that loadBootContent loads, in its order; the menus draw from them.
const std::vector<std::string>& bootSheets();
// Loads the sheets a screen draws from that are not loaded yet, and forgets the sheets of the
// world catalogue that it does not name, so that one world's art is in memory, not all of them.
// Sheets no world names (the common ones) are never forgotten.
void useWorldSheets(const std::vector<std::string>& sheets);
