#pragma once

#include <sqlite3.h>

#include <string>

namespace engine {

enum class Integrity { Sound, IndexesRebuilt, Damaged };

// Runs integrity_check (quick_check misses an index that disagrees with its table, and such an
// index hides records and lets duplicates in). When only indexes are wrong and db is writable,
// they are rebuilt. detail gets SQLite's first complaint.
Integrity checkIntegrity(sqlite3* db, bool writable, std::string& detail);

// Copies every settings record that can still be read from damaged into fresh (which has the
// settings table), in one transaction; of two records with one key the later one wins. The
// number copied, or -1 when the copy could not be written.
int copyReadableRecords(sqlite3* damaged, sqlite3* fresh);

}  // namespace engine
