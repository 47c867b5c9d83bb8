// The saved progress's default folder, through the real program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "e2e/RunLeapling.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The real program, with the user's data folder in a temporary XDG_DATA_HOME.
TEST(DataFolder, TheGameKeepsItsStoreInItsOwnFolderAndBringsTheOldOneAlong) {
    TempDir xdg;
    const std::string oldStore = xdg.file("leapling/leapling/settings.db");
    fs::create_directories(fs::path(oldStore).parent_path());
    {
        // The block destroys this store before the program starts, so the test no longer holds it
        // while the program works on the file.
        engine::SettingsStore store(oldStore);
        // The leading space belongs to the key; the read at the end has to use the same spelling.
        ASSERT_TRUE(store.setIntegerForKey(" player_cash", 1234));
    }
    setenv("XDG_DATA_HOME", xdg.path().c_str(), 1);
    // No --data-dir is given, as the default folder is what is tested; the child inherits
    // XDG_DATA_HOME. The variable is removed before the first assertion that could leave the test
    // early.
    const auto result = testing_support::runLeapling({"--headless", "--frames", "1"});
    unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The old file must be gone, so a mere copy would not pass.
    EXPECT_FALSE(fs::exists(oldStore));
    engine::SettingsStore moved(xdg.file("leapling/settings.db"));
    EXPECT_EQ(moved.getIntegerForKey(" player_cash"), 1234);
    EXPECT_FALSE(fs::exists(xdg.file("leapling/leapling"))) << "no doubled folder is made";
}

}  // namespace
