/*
 * Tests SettingsStore against real files in temporary folders: values and their kinds, the choice
 * of path, files it can't use, and writes that fail or are cut short. Broken files are compared
 * byte for byte with the copies set aside, and values are often read back through a second store,
 * so that they must have reached the file. The last tests fork child processes, because a
 * file-size limit or a kill would otherwise hit the test runner itself. In the kill test the child
 * reports each commit through a pipe, which tells the parent what must be on disk.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/base/Log.h"
#include "support/TestSupport.h"

using engine::Data;
using engine::SettingsStore;
using testing_support::readFile;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

Data bytes(std::initializer_list<uint8_t> values) { return Data(std::vector<uint8_t>(values)); }

// Every byte value, zeros included, and long enough to need SQLite's overflow pages.
Data everyByteValue(size_t size) {
    Data data;
    // Only the low byte of i * 7 is kept. As 7 is odd, 256 steps in a row pass through all 256
    // values, so a size of at least 256 is needed to have every one.
    for (size_t i = 0; i < size; ++i) data.bytes().push_back(static_cast<uint8_t>(i * 7));
    return data;
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string randomBytes(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string text;
    for (size_t i = 0; i < size; ++i) text.push_back(static_cast<char>(rng()));
    return text;
}

size_t linesMentioning(const std::string& text) {
    size_t count = 0;
    // Each line adds 0 or 1, however often the text occurs in it.
    for (const std::string& line : engine::loggedLines()) count += line.find(text) != std::string::npos;
    return count;
}

TEST(SettingsStore, ValuesSurviveClosingAndReopening) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // 70000 bytes is many times the size of a 4096-byte page, so the blob has to be split over a
    // chain of them.
    const Data blob = everyByteValue(70000);
    {
        // The block closes this store, so the checks below read what a new one finds in the file.
        SettingsStore store(path);
        ASSERT_TRUE(store.isOpen());
        EXPECT_TRUE(store.setBoolForKey("sound_fx", false));
        EXPECT_TRUE(store.setBoolForKey("sound_music", true));
        EXPECT_TRUE(store.setIntegerForKey(" player_cash", 15));
        EXPECT_TRUE(store.setIntegerForKey("lowest", INT_MIN));
        EXPECT_TRUE(store.setIntegerForKey("highest", INT_MAX));
        EXPECT_TRUE(store.setIntegerForKey("player_id", 1));
        // The second write to a key replaces the first, and 2 is what must come back.
        EXPECT_TRUE(store.setIntegerForKey("player_id", 2));
        EXPECT_TRUE(store.setDataForKey("unlocked_level0", bytes({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})));
        EXPECT_TRUE(store.setDataForKey("stars0", blob));
        EXPECT_TRUE(store.setDataForKey("empty", Data()));
    }
    SettingsStore store(path);
    EXPECT_FALSE(store.getBoolForKey("sound_fx", true));
    EXPECT_TRUE(store.getBoolForKey("sound_music", false));
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 15);
    // The leading space is part of the key, so the name without it is a different key and gives
    // the default.
    EXPECT_EQ(store.getIntegerForKey("player_cash", -1), -1);
    EXPECT_EQ(store.getIntegerForKey("lowest"), INT_MIN);
    EXPECT_EQ(store.getIntegerForKey("highest"), INT_MAX);
    EXPECT_EQ(store.getIntegerForKey("player_id"), 2);
    EXPECT_EQ(store.getDataForKey("unlocked_level0"), bytes({1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(store.getDataForKey("stars0"), blob);
    // A stored empty blob is a value of its own, not a missing key.
    EXPECT_TRUE(store.hasKey("empty"));
    // The default differs from the stored value here, so returning it by mistake would be noticed.
    EXPECT_EQ(store.getDataForKey("empty", bytes({9})), Data());
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

// Each value keeps the kind it was stored with, and a getter of another kind gives its default
// instead of converting.
TEST(SettingsStore, MissingKeysAndOtherKindsGiveTheDefault) {
    TempDir dir;
    SettingsStore store(dir.file("settings.db"));
    ASSERT_TRUE(store.setBoolForKey("flag", true));
    ASSERT_TRUE(store.setIntegerForKey("number", 1));
    ASSERT_TRUE(store.setDataForKey("blob", bytes({1, 0, 0, 0})));
    ASSERT_TRUE(store.setIntegerForKey("deleted", 5));
    store.deleteKey("deleted");

    // A stored true read as an integer gives the default 7, not 1.
    EXPECT_EQ(store.getIntegerForKey("flag", 7), 7);
    EXPECT_EQ(store.getDataForKey("flag", bytes({3})), bytes({3}));
    EXPECT_FALSE(store.getBoolForKey("number", false));
    EXPECT_EQ(store.getDataForKey("number", bytes({5})), bytes({5}));
    EXPECT_TRUE(store.getBoolForKey("blob", true));
    EXPECT_EQ(store.getIntegerForKey("blob", 3), 3);
    EXPECT_TRUE(store.getBoolForKey("missing", true));
    EXPECT_EQ(store.getDataForKey("stars7", bytes({4, 0, 0, 0})), bytes({4, 0, 0, 0}));
    EXPECT_EQ(store.getIntegerForKey("deleted", -1), -1);
    EXPECT_FALSE(store.hasKey("deleted"));
}

TEST(SettingsStore, ProcessWideInstanceFollowsSetPath) {
    TempDir dir;
    SettingsStore::setPath(dir.file("first/settings.db"));
    ASSERT_TRUE(SettingsStore::getInstance().setIntegerForKey("player_id", 2));
    SettingsStore::setPath(dir.file("second/settings.db"));
    // The new path has its own empty store, so nothing of the first may show through. Going back
    // to the first path below must find the 2 again, which shows that it was saved there.
    EXPECT_EQ(SettingsStore::getInstance().getIntegerForKey("player_id", -1), -1);
    SettingsStore::setPath(dir.file("first/settings.db"));
    EXPECT_EQ(SettingsStore::getInstance().getIntegerForKey("player_id"), 2);
    EXPECT_EQ(SettingsStore::getInstance().getPath(), dir.file("first/settings.db"));
}

// Sets an environment variable for the scope, then puts back what was there.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the string must outlive the object. The callers
    // pass literals.
    explicit ScopedEnv(const char* name) : _name(name) {
        const char* value = std::getenv(name);
        // The old value is copied because a later setenv or unsetenv may change or free what
        // getenv returned.
        if (value) _old = value;
        // Tells a variable that was set to an empty string from one that was not set at all, as
        // the copy is empty in both cases.
        _had = value != nullptr;
    }
    ~ScopedEnv() { _had ? setenv(_name, _old.c_str(), 1) : unsetenv(_name); }
    void set(const std::string& value) { setenv(_name, value.c_str(), 1); }

private:
    const char* _name;
    std::string _old;
    bool _had = false;
};

TEST(SettingsStore, DefaultPathTreatsEmptyOrRelativeXdgDataHomeAsUnset) {
    TempDir dir;
    const std::string home = dir.path().string();
    // HOME is put under the test's control as well, since the fallback path is built from it.
    ScopedEnv homeVariable("HOME");
    ScopedEnv xdgVariable("XDG_DATA_HOME");
    homeVariable.set(home);
    // The table below keeps only a pointer into this string, so it has to live as long as the
    // loop.
    const std::string own = home + "/xdg";
    struct Case {
        const char* xdg;
        std::string expected;
    } cases[] = {
        {"", home + "/.local/share/leapling/leapling/settings.db"},
        {"relative/data", home + "/.local/share/leapling/leapling/settings.db"},
        {own.c_str(), own + "/leapling/leapling/settings.db"},
    };
    for (const Case& c : cases) {
        // An empty or relative value must lead to the folder under HOME, and only the absolute one
        // is used as given.
        xdgVariable.set(c.xdg);
        EXPECT_EQ(SettingsStore::defaultPath(), c.expected) << "XDG_DATA_HOME='" << c.xdg << "'";
    }
}

TEST(SettingsStore, AnEmptyFileBecomesAFreshStoreInPlace) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // SQLite takes a file of zero bytes for a new database, so this is a fresh start and not
    // damage: no copy may be set aside.
    writeFile(path, "");
    SettingsStore store(path);
    EXPECT_TRUE(store.setIntegerForKey("player_id", 3));
    EXPECT_EQ(store.getIntegerForKey("player_id"), 3);
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

TEST(SettingsStore, AnUnusablePlaceKeepsNothingAndHarmsNothing) {
    TempDir dir;
    writeFile(dir.file("file"), "not a folder");
    std::filesystem::create_directories(dir.path() / "folder.db");
    // Two places where no database can be opened: a path that is itself a folder, and a path that
    // has a plain file as its parent.
    for (const std::string& path : {dir.file("folder.db"), dir.file("file/settings.db")}) {
        SCOPED_TRACE(path);
        engine::clearLoggedLines();
        SettingsStore store(path);
        EXPECT_FALSE(store.isOpen());
        EXPECT_EQ(store.getIntegerForKey("player_id", 7), 7);
        EXPECT_FALSE(store.setIntegerForKey("player_id", 1));
        // The read and the write after the failed opening must not add lines of their own, so the
        // problem is reported once.
        EXPECT_EQ(linesMentioning(path + ": "), 1u);
    }
    EXPECT_EQ(readFile(dir.file("file")), "not a folder");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.db"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("folder.db.broken-1")));
}

// Makes a valid SQLite file with contents the store did not write, so only those contents, and not
// the file format, can give it away.
void makeForeignDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A store of ours with enough records to span several pages, cut off after its second page.
void makeTruncatedStore(const std::string& path) {
    {
        SettingsStore store(path);
        // 200 records of 300 bytes come to some 60000 bytes, far more than the two pages that are
        // kept.
        for (int i = 0; i < 200; ++i) store.setDataForKey("stars" + std::to_string(i), everyByteValue(300));
    }
    std::filesystem::resize_file(path, 2 * 4096);
}

// A way to spoil a store: make is given a path and leaves a file there. The name only shows in the
// trace of a failed check.
struct BrokenFile {
    const char* name;
    std::function<void(const std::string&)> make;
};

// The first two are not SQLite files at all, the third is one that lost most of its pages, and the
// last two are sound databases that belong to something else. All must end the same way.
const BrokenFile BROKEN_FILES[] = {
    {"random bytes", [](const std::string& path) { writeFile(path, randomBytes(8192, 7)); }},
    {"short text", [](const std::string& path) { writeFile(path, "player_id=3\n"); }},
    {"truncated store", makeTruncatedStore},
    {"another program's database",
     [](const std::string& path) {
         makeForeignDatabase(path, "CREATE TABLE scores (name TEXT, points INTEGER)");
     }},
    {"another program's id",
     [](const std::string& path) { makeForeignDatabase(path, "PRAGMA application_id = 42"); }},
};

TEST(SettingsStore, BrokenOrForeignFilesAreMovedAsideAndAFreshStoreStarts) {
    for (const BrokenFile& broken : BROKEN_FILES) {
        SCOPED_TRACE(broken.name);
        TempDir dir;
        const std::string path = dir.file("settings.db");
        broken.make(path);
        // Read before the store opens, so the copy set aside can be checked against the untouched
        // bytes.
        const std::string original = readFile(path);
        engine::clearLoggedLines();

        SettingsStore store(path);
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(readFile(path + ".broken-1"), original);
        // The colon right after the path keeps a mention of the .broken-1 name from counting here.
        // The next check looks for that name itself.
        EXPECT_EQ(linesMentioning(path + ": "), 1u);
        EXPECT_EQ(linesMentioning(path + ".broken-1"), 1u);
        // This matters for the truncated store, which did hold a stars0 record: the new store must
        // start without it.
        EXPECT_FALSE(store.hasKey("stars0"));
        EXPECT_TRUE(store.setIntegerForKey("player_id", 4));
        // A second store on the same path reads the value from the file while the first is still
        // open.
        EXPECT_EQ(SettingsStore(path).getIntegerForKey("player_id"), 4);
    }
}

TEST(SettingsStore, MovedAsideFilesKeepTheirCompanionsAndNeverOverwriteEarlierOnes) {
    TempDir dir;
    // Characters that mean something in a file URI must not lose the companions either.
    const std::string path = dir.file("saved games?%#/settings.db");
    // The first free name is already taken, so the broken file has to go to .broken-2 and leave
    // this one as it is.
    writeFile(path + ".broken-1", "kept from an earlier run");
    writeFile(path, randomBytes(4096, 11));
    // SQLite finds these companions by the database's name. Left behind, they would be taken for
    // the new store's own, so they have to move along with the broken file.
    writeFile(path + "-wal", "the broken file's wal");
    writeFile(path + "-journal", "the broken file's journal");
    const std::string original = readFile(path);

    SettingsStore store(path);
    ASSERT_TRUE(store.setBoolForKey("sound_fx", true));
    EXPECT_EQ(readFile(path + ".broken-1"), "kept from an earlier run");
    EXPECT_EQ(readFile(path + ".broken-2"), original);
    EXPECT_EQ(readFile(path + ".broken-2-wal"), "the broken file's wal");
    EXPECT_EQ(readFile(path + ".broken-2-journal"), "the broken file's journal");
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

// Runs body in a child process and returns its exit status; the child never returns.
int inChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the buffered
    // output it inherited from the test runner.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal has no exit status, and -1 keeps that apart from the 0 of a good
    // run.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The disk fills up (a file-size limit in a child) in the middle of a batch: nothing of it stays.
TEST(SettingsStore, AFailedWriteKeepsTheEarlierValues) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    {
        SettingsStore store(path);
        ASSERT_TRUE(store.setValues({{" player_cash", 15}, {"stars0", bytes({1, 0, 0, 0})}}));
    }
    const int status = inChild([&] {
        // Going over the limit raises this signal, which would end the child. When it is ignored,
        // the write fails with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        SettingsStore store(path);
        // Set after the store has opened, so the limit hits the batch and not the opening. It
        // holds for this child only, so the parent can check the file afterwards without it.
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The number 16 would fit, but the 1 MiB blob can't get under the 64 KiB limit. The batch
        // fails as a whole, so the 15 must still be there. Each step returns its own number, which
        // tells the parent where it went wrong.
        if (store.setValues({{" player_cash", 16}, {"stars0", everyByteValue(1 << 20)}})) return 1;
        if (store.getIntegerForKey(" player_cash") != 15) return 2;
        if (store.getDataForKey("stars0") != bytes({1, 0, 0, 0})) return 3;
        // The store keeps working for what still fits.
        if (!store.setIntegerForKey("player_id", 2)) return 4;
        if (store.getIntegerForKey("player_id") != 2) return 5;
        return 0;
    });
    ASSERT_EQ(status, 0);
    // The parent opens the file anew, so the earlier values and the later small write must have
    // reached the disk and not just the child's memory.
    SettingsStore store(path);
    EXPECT_EQ(store.getIntegerForKey(" player_cash"), 15);
    EXPECT_EQ(store.getDataForKey("stars0"), bytes({1, 0, 0, 0}));
    EXPECT_EQ(store.getIntegerForKey("player_id"), 2);
}

// Record n's blob: its length and bytes both follow n, so a torn write cannot pass for a whole one.
Data blobFor(int n) {
    Data data;
    // The length runs from 1 to 9000, so no blob is empty: n = 1 gives 978 bytes and n = 10 gives
    // 1 + 9770 % 9000 = 771.
    const size_t size = 1 + static_cast<size_t>(n) * 977 % 9000;
    for (size_t i = 0; i < size; ++i) data.bytes().push_back(static_cast<uint8_t>(n * 31 + i));
    return data;
}

[[noreturn]] void writeForever(const std::string& path, int first, int reportFd) {
    SettingsStore store(path);
    for (int n = first;; ++n) {
        // The three records go in as one batch, so a reader must find the same n in all of them.
        if (!store.setValues({{"a", n}, {"b", n}, {"blob", blobFor(n)}})) _exit(3);
        // The number is sent only after setValues has succeeded, so each number in the pipe stands
        // for a finished commit. The exit codes 3 and 4 tell a failed save from a failed report.
        if (write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
    }
}

// Blocks until the child has reported `count` more commits and returns the last of them, or -1
// when it stopped reporting first.
int awaitReports(int readFd, int count) {
    int n = -1;
    for (int i = 0; i < count; ++i) {
        // A read comes up short when the last write end of the pipe is closed, so a writer that
        // stopped early ends the wait instead of hanging it.
        if (read(readFd, &n, sizeof n) != sizeof n) return -1;
    }
    return n;
}

// The last n the child reported as committed, or fallback when it reported none.
int lastReported(int readFd, int fallback) {
    // Called once the writer is dead. It takes what is left in the pipe and stops at the end of
    // the data.
    int n = 0;
    int last = fallback;
    while (read(readFd, &n, sizeof n) == sizeof n) last = n;
    return last;
}

// Kills a writer 40 times on the same file. After each kill the three records must belong to one
// batch, and that batch may not be older than the last one reported.
TEST(SettingsStore, AWriterKilledAtAnyMomentLeavesEveryRecordOldOrNew) {
    TempDir dir;
    const std::string path = dir.file("settings.db");
    // Batch 0 gives the first writer something to replace. The temporary store is closed at the
    // end of the statement, before any fork.
    ASSERT_TRUE(SettingsStore(path).setValues({{"a", 0}, {"b", 0}, {"blob", blobFor(0)}}));
    // The fixed seed repeats the counts and delays, though the exact moment of each kill still
    // depends on the machine.
    std::mt19937 rng(20261223);
    // Every writer commits at least once before it dies, however slow the machine, so each kill
    // proves something; the delay then lands the kill anywhere in the writes that follow.
    std::uniform_int_distribution<int> commitsBeforeKill(1, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 5000);
    // The batch found on disk after the latest kill. The next writer starts one above it, so the
    // numbers keep rising from round to round.
    int stored = 0;
    for (int kill = 0; kill < 40; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            writeForever(path, stored + 1, fds[1]);
        }
        // The parent must give up its own write end, or the reads below would wait for ever once
        // the child is dead.
        close(fds[1]);
        const int wanted = commitsBeforeKill(rng);
        const int seen = awaitReports(fds[0], wanted);
        usleep(static_cast<useconds_t>(delayMicroseconds(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that it can't write any more while the file is
        // checked.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with " << WEXITSTATUS(status);
        // With 7 stored and 2 wanted, the reports are 8 and 9, so the last one seen has to be 9.
        ASSERT_EQ(seen, stored + wanted)
            << "kill " << kill << ": the writer did not report its commits in order";
        // The writer went on during the delay, so later reports may still be in the pipe. The
        // newest one sets the lower bound for the checks.
        const int reported = lastReported(fds[0], seen);
        close(fds[0]);

        SettingsStore store(path);
        const int a = store.getIntegerForKey("a", -1);
        ASSERT_EQ(store.getIntegerForKey("b", -1), a) << "kill " << kill;
        ASSERT_GE(a, reported) << "kill " << kill;
        // The kill can fall between a commit and its report, so the file may be one batch ahead of
        // the pipe: after a last report of 9 it holds 9 or 10. More is impossible, as the next
        // batch only starts once the report is out.
        ASSERT_LE(a, reported + 1) << "kill " << kill;
        // The blob is built again from the number that was read, so a mix of an old and a new blob
        // would not match.
        ASSERT_EQ(store.getDataForKey("blob"), blobFor(a)) << "kill " << kill;
        stored = a;
    }
}

}  // namespace
