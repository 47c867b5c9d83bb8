#pragma once

// What the boot scene loads before any menu or level can show: the common sprite sheets, the
// world catalogue and the characters, the saved progress, and the sounds. Also used by the
// launcher's direct level start, so both ways in see the same content.
void loadBootContent();
