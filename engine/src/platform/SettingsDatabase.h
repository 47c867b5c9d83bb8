#pragma once

#include <string>

#include "platform/SqliteStatement.h"

namespace engine {

// Marks a SQLite file as a settings store of this game ("LEPL"), so that a valid database of
// another program is not mistaken for ours.
inline constexpr int SETTINGS_APPLICATION_ID = 0x4C45504C;

// Opens the settings database at path, ready for use: WAL journal, full sync, busy timeout and
// the settings table. A file that is not a database, is damaged or belongs to another program is
// renamed aside (never deleted) together with its -wal, -shm and -journal files, and a fresh
// store is created in its place. Null when no store can be used there; every outcome other than
// a clean open has been logged in one line naming the file.
SqliteHandle openSettingsDatabase(const std::string& path);

}  // namespace engine
