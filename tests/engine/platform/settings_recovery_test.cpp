/*
 * Puts a SettingsStore in front of damaged, newer, read-only and full-disk databases, and lets two
 * stores write to one file. Most tests save a known set of records, spoil the file or switch on an
 * injected fault, then open a store on the same path and check the values, the reported problem
 * and whether a copy was set aside. The helpers reach the file through SQLite or as raw bytes, so
 * the checks don't rest on the store alone. Logged lines are shared, so tests that look for a
 * message clear them just before opening the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/FailingVfs.h"
#include "support/TestSupport.h"

using engine::Data;
using engine::SaveProblem;
using engine::SettingsStore;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Matches any part of a line among all that are still kept, so a message from the setup counts as
// well unless the lines were cleared after it.
bool logged(const std::string& text) {
    for (const std::string& line : engine::loggedLines()) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

// The SQL may hold several statements separated by semicolons. A failed ASSERT only leaves this
// helper, and the calling test goes on.
void execute(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

sqlite3_int64 queryNumber(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    // Gives -1 when there is no row, a value that the callers' range checks turn down.
    const sqlite3_int64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

// Progress as a player has it: money, a star record and a few dozen other records.
void writeProgress(const std::string& path) {
    // The store is local, so it is closed by the time the callers read or patch the file's bytes.
    SettingsStore store(path);
    std::vector<SettingsStore::Entry> entries = {{" player_cash", 26}, {"stars0", Data(std::vector<uint8_t>{111, 0, 0, 0})}};
    // With the money and the stars this makes 42 records, the number the recovery test expects
    // back.
    for (int i = 0; i < 40; ++i) entries.push_back({"filler" + std::to_string(i), Data(std::vector<uint8_t>(200, 7))});
    ASSERT_TRUE(store.setValues(entries));
}

void overwrite(const std::string& path, sqlite3_int64 offset, const std::string& bytes) {
    std::string contents = readFile(path);
    // As many bytes are replaced as are put in, so everything behind them keeps its offset. An
    // offset past the end of the file makes replace throw.
    contents.replace(static_cast<size_t>(offset), bytes.size(), bytes);
    writeFile(path, contents);
}

// The key index's entry for the money now names another key: the table still has the row, but a
// lookup through the index misses it, and an INSERT OR REPLACE would add a second row.
TEST(SettingsRecovery, AnIndexThatDisagreesWithItsTableIsRebuilt) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    const sqlite3_int64 page = queryNumber(path, "PRAGMA page_size");
    // SQLite numbers pages from 1, so the index's root page covers the bytes from (root - 1) *
    // page up to root * page.
    const sqlite3_int64 root =
        queryNumber(path, "SELECT rootpage FROM sqlite_schema WHERE name LIKE 'sqlite_autoindex_settings%'");
    // Page 1 is the schema's own root, so 1 or less means that the index was not found.
    ASSERT_GT(root, 1);
    const std::string contents = readFile(path);
    const size_t at = contents.find(" player_cash", static_cast<size_t>((root - 1) * page));
    // The key also stands in the table's pages. A hit past the end of this page would patch the
    // wrong copy, and a failed search gives npos, which is caught here too.
    ASSERT_LT(at, static_cast<size_t>(root * page));
    // The new key has the same length and sorts in the same place, so the index still looks well
    // formed and only its match with the table is broken.
    overwrite(path, static_cast<sqlite3_int64>(at), " player_casg");
    engine::clearLoggedLines();

    SettingsStore store(path);
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    EXPECT_EQ(store.getDataForKey("stars0"), Data(std::vector<uint8_t>{111, 0, 0, 0}));
    // Writing the same key again shows that the lookup finds the row: the count below must stay at
    // 1.
    ASSERT_TRUE(store.setIntegerForKey(" player_cash", 30));
    EXPECT_EQ(queryNumber(path, "SELECT count(*) FROM settings WHERE key = ' player_cash'"), 1);
    EXPECT_TRUE(logged("damaged"));
    // A rebuilt index is a repair in place, so no copy is set aside.
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

// A broken page outside the records (the list of free pages): every record is still there to
// be read, so the player must get all of it back, and the damaged file stays aside.
TEST(SettingsRecovery, ADamagedStoreHasEveryReadableRecordCopiedIntoAFreshOne) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    {
        SettingsStore store(path);
        // Thirty records of 3000 bytes are written and deleted again, which leaves free pages in
        // the file while the 42 real records stay as they were.
        for (int i = 0; i < 30; ++i) ASSERT_TRUE(store.setDataForKey("spare" + std::to_string(i), Data(std::vector<uint8_t>(3000, 1))));
        for (int i = 0; i < 30; ++i) store.deleteKey("spare" + std::to_string(i));
    }
    const sqlite3_int64 page = queryNumber(path, "PRAGMA page_size");
    // Bytes 32 to 35 of a SQLite file hold the number of the first free-list page, highest byte
    // first. The casts to unsigned char keep bytes above 127 from turning negative before the
    // shift.
    const sqlite3_int64 trunk = queryNumber(path, "PRAGMA freelist_count") > 0
                                    ? static_cast<unsigned char>(readFile(path)[32]) << 24 |
                                          static_cast<unsigned char>(readFile(path)[33]) << 16 |
                                          static_cast<unsigned char>(readFile(path)[34]) << 8 |
                                          static_cast<unsigned char>(readFile(path)[35])
                                    : 0;
    ASSERT_GT(trunk, 1) << "the deletions left no free pages";
    // These eight bytes are the page's link to the next list page and its entry count. Both become
    // far larger than the file allows, and no record is touched.
    overwrite(path, (trunk - 1) * page, std::string(8, '\x7f'));
    const std::string damaged = readFile(path);
    engine::clearLoggedLines();

    SettingsStore store(path);
    EXPECT_TRUE(store.isSaving());
    // The 2 named records and 40 fillers come back, and none of the deleted spares.
    EXPECT_EQ(store.recoveredRecords(), 42);
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    EXPECT_EQ(store.getDataForKey("stars0"), Data(std::vector<uint8_t>{111, 0, 0, 0}));
    EXPECT_TRUE(store.hasKey("filler39"));
    EXPECT_EQ(readFile(path + ".broken-1"), damaged);
    EXPECT_TRUE(logged("damaged"));
    EXPECT_TRUE(logged("42 records recovered"));
    EXPECT_FALSE(logged("not a settings store"));
}

// A newer game added a column every write must fill: this one only reads, and leaves the file
// as it was.
TEST(SettingsRecovery, AStoreFromANewerVersionIsReadAndNeverWritten) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    // The table is copied and renamed because SQLite can't add a NOT NULL column without a default
    // to a table that has rows.
    execute(path,
            "PRAGMA user_version = 2;"
            "CREATE TABLE newer (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value, origin TEXT NOT NULL);"
            "INSERT INTO newer SELECT key, kind, value, 'old' FROM settings;"
            "DROP TABLE settings; ALTER TABLE newer RENAME TO settings;");
    // Taken after the conversion, so that any difference found later comes from the store.
    const std::string before = readFile(path);
    engine::clearLoggedLines();
    {
        // The block closes the store before the file is compared, so a write made on closing would
        // show as well.
        SettingsStore store(path);
        EXPECT_EQ(store.saveProblem(), SaveProblem::NewerVersion);
        EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
        EXPECT_FALSE(store.setIntegerForKey(" player_cash", 40));
        EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_TRUE(logged("newer version"));
}

TEST(SettingsRecovery, AStoreThatCannotBeWrittenIsStillRead) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    // The fault is on before the store opens, so opening has to cope with it too, and not just the
    // later write.
    failing_vfs::Scoped readOnly(failing_vfs::Fault::ReadOnly);
    SettingsStore store(path);
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.saveProblem(), SaveProblem::NotWritable);
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    EXPECT_FALSE(store.setIntegerForKey(" player_cash", 40));
    // A file that can't be written is not a damaged one, so it must stay where it is.
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

// Too little room for the WAL index: even reading through it fails, so the store is read as
// it is on disk, and the reason is the full disk.
TEST(SettingsRecovery, ADiskTooFullForTheWalIndexStillShowsTheProgress) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    failing_vfs::Scoped full(failing_vfs::Fault::ShmFull);
    SettingsStore store(path);
    ASSERT_TRUE(store.isOpen());
    EXPECT_EQ(store.saveProblem(), SaveProblem::DiskFull);
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

TEST(SettingsRecovery, AFullDiskStopsSavingUntilAWriteLandsAgain) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    writeProgress(path);
    failing_vfs::set(failing_vfs::Fault::None);  // the store must open through it
    SettingsStore store(path);
    {
        // The fault starts only after the store has opened normally, so it hits the write and not
        // the opening.
        failing_vfs::Scoped full(failing_vfs::Fault::DiskFull);
        EXPECT_FALSE(store.setIntegerForKey(" player_cash", 40));
        EXPECT_EQ(store.saveProblem(), SaveProblem::DiskFull);
        EXPECT_EQ(store.getIntegerForKey(" player_cash"), 26);
    }
    // The same store object saves again without being reopened: one write that lands clears the
    // reported problem.
    EXPECT_TRUE(store.setIntegerForKey(" player_cash", 41));
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(SettingsStore(path).getIntegerForKey(" player_cash"), 41);
}

TEST(SettingsRecovery, AdditionsFromTwoCopiesBothCount) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    SettingsStore first(path);
    SettingsStore second(path);
    // An Addition is applied to the stored number at the time of writing, and a missing key counts
    // as 0. The two stores therefore reach 5 + 7 - 2 = 10 together, where writing totals they had
    // read earlier could lose a step.
    EXPECT_TRUE(first.setValues({{"cash", SettingsStore::Addition{5}}}));
    EXPECT_TRUE(second.setValues({{"cash", SettingsStore::Addition{7}}}));
    EXPECT_TRUE(first.setValues({{"cash", SettingsStore::Addition{-2}}}));
    EXPECT_EQ(second.getIntegerForKey("cash"), 10);
    // 10 + INT_MAX doesn't fit in an int, so the sum stops at INT_MAX instead of wrapping round.
    EXPECT_TRUE(first.setValues({{"cash", SettingsStore::Addition{INT_MAX}}}));
    EXPECT_EQ(first.getIntegerForKey("cash"), INT_MAX);
}

TEST(SettingsRecovery, PatchesFromTwoCopiesBothCount) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    SettingsStore first(path);
    SettingsStore second(path);
    using Patch = SettingsStore::Patch;
    // A missing record is filled with zeros up to the patch.
    EXPECT_TRUE(first.setValues({{"stars0", Patch{4, Data(std::vector<uint8_t>{111, 0, 0, 0})}}}));
    // This patch covers bytes 0 and 1 only. The 111 that the other store put at byte 4 must
    // survive, and the length stays 8.
    EXPECT_TRUE(second.setValues({{"stars0", Patch{0, Data(std::vector<uint8_t>{11, 0})}}}));
    EXPECT_EQ(first.getDataForKey("stars0"), Data(std::vector<uint8_t>{11, 0, 0, 0, 111, 0, 0, 0}));
}

}  // namespace
