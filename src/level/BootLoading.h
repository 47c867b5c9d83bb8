#pragma once

#include <string>
#include <vector>

// What the boot scene loads before any menu or level can show: the common sprite sheets, the
// world catalogue and the characters, the saved progress, and the sounds. Also used by the
// launcher's direct level start, so both ways in see the same content.
void loadBootContent();
// The common sprite sheets that loadBootContent loads, in its order.
const std::vector<std::string>& bootSheets();
