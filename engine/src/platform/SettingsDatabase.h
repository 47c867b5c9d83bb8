#pragma once

#include <string>

#include "engine/platform/SettingsStore.h"
#include "platform/SqliteStatement.h"

namespace engine {

// Marks a SQLite file as a settings store of this game ("LEPL"), so that a valid database of
// another program is not mistaken for ours.
inline constexpr int SETTINGS_APPLICATION_ID = 0x4C45504C;
// The layout this game writes; a store with a higher user_version is only read.
inline constexpr int SETTINGS_LAYOUT_VERSION = 1;

struct OpenedSettings {
    SqliteHandle db;            // null when nothing can be read there
    bool writable = false;
    SaveProblem problem = SaveProblem::None;  // why it is not writable
    int recoveredRecords = -1;  // copied out of a damaged store; -1 when it was not damaged
};

// Opens the settings database at path: WAL journal, full sync, busy timeout and the settings
// table. A store that cannot be written is opened read-only; one from a newer version too. A
// damaged store gets its indexes rebuilt, or its readable records copied into a fresh store
// with the damaged file renamed aside (never deleted) together with its -wal, -shm and
// -journal files. A file that is not a store of ours is renamed aside the same way. Every
// outcome other than a clean open has been logged in one line naming the file.
OpenedSettings openSettingsDatabase(const std::string& path);

}  // namespace engine
