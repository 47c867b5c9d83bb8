#pragma once

#include "engine/platform/SettingsStore.h"

// Tells the player on screen, in their language, that progress is not being saved and why, or
// that a damaged store was recovered. Each of the two is shown once a run, for a few seconds,
// over whatever scene runs; the reason also goes to the log.
void showSaveNotice(const engine::SettingsStore& store);

// Forgets what was shown (tests that start over).
void resetSaveNotice();
