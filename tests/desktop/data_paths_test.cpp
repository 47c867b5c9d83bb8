// The saved progress's folder: the store of the doubled folder of earlier versions moves into
// the game's own folder once, and is never lost on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataPaths.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

struct MoveCase {
    const char* name;
    std::vector<const char*> oldFiles;  // in the old folder, each holding its own name
    std::vector<const char*> newFiles;  // already in the new folder
    const char* blockingFolder;         // a folder in the new one that a file cannot replace
    bool movesToNew;                    // the game then uses the new folder
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class StoreMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(StoreMoveTest, KeepsEveryFileOfTheStoreTogether) {
    const MoveCase& c = GetParam();
    TempDir dir;
    const fs::path oldDir = dir.path() / "leapling" / "leapling", newDir = dir.path() / "leapling";
    fs::create_directories(oldDir);
    for (const char* file : c.oldFiles) writeFile((oldDir / file).string(), std::string("old ") + file);
    for (const char* file : c.newFiles) writeFile((newDir / file).string(), std::string("new ") + file);
    if (c.blockingFolder) writeFile((newDir / c.blockingFolder / "inside").string(), "x");

    const leapling::StoreMove move = leapling::moveOldStore(oldDir.string(), newDir.string());

    EXPECT_EQ(move.dataDir, c.movesToNew ? newDir.string() : oldDir.string());
    for (const char* file : c.oldFiles) {
        // Where the store is used, each file is the old one; nothing is left behind or lost.
        const fs::path used =
            (move.dataDir == newDir.string() && c.newFiles.empty() ? newDir : oldDir) / file;
        EXPECT_EQ(readFile(used.string()), std::string("old ") + file) << used;
    }
    for (const char* file : c.newFiles)
        EXPECT_EQ(readFile((newDir / file).string()), std::string("new ") + file);
    if (c.movesToNew && c.newFiles.empty())
        EXPECT_FALSE(fs::exists(oldDir)) << "the emptied old folder stays";
    EXPECT_EQ(move.warning, !c.movesToNew || !c.newFiles.empty()) << move.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreMoveTest,
    testing::Values(
        MoveCase{"OnlyTheDatabase", {"settings.db"}, {}, nullptr, true},
        MoveCase{"WithItsJournal", {"settings.db", "settings.db-wal", "settings.db-shm"}, {}, nullptr, true},
        MoveCase{"NewStoreAlreadyThere", {"settings.db"}, {"settings.db"}, nullptr, true},
        MoveCase{"AFileThatCannotMoveBringsTheOthersBack",
                 {"settings.db", "settings.db-wal", "settings.db-shm"},
                 {},
                 "settings.db-shm",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreMove, NothingToMoveIsNoMessage) {
    TempDir dir;
    const leapling::StoreMove move = leapling::moveOldStore(dir.file("old"), dir.file("new"));
    EXPECT_EQ(move.dataDir, dir.file("new"));
    EXPECT_EQ(move.message, "");
}

}  // namespace
