// A home that is not there: the game makes no folders in its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

// Sets (or with nullopt removes) an environment variable for the scope.
class EnvironmentValue {
public:
    // Copies the old value into a string of its own, because the pointer from getenv may no longer
    // be good after setenv. An empty _old means the variable was not set, which differs from being
    // set to "".
    EnvironmentValue(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvironmentValue() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }
    // A copy would restore the variable a second time, possibly over a later value.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // Kept as a pointer, so the name must outlive the object; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataHome, AHomeThatIsNotThereGetsNoFoldersAndTheGameSaysWhy) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("a-file"), "not a folder");
    struct Case {
        const char* name;
        std::optional<std::string> home;
        std::optional<std::string> xdg;
        const char* said;
    } cases[] = {
        {"HOME points nowhere", dir.file("gone/home"), std::nullopt, "is not a writable folder"},
        {"HOME is a file", dir.file("a-file"), std::nullopt, "is not a writable folder"},
        {"XDG_DATA_HOME below a file", dir.file("gone/home"), dir.file("a-file/data"), "XDG_DATA_HOME"},
    };
    for (const Case& c : cases) {
        // Both values last until the end of the round and reach the program through its inherited
        // environment. Cases with nullopt remove XDG_DATA_HOME, so that a value from the tester's
        // own session cannot replace HOME.
        EnvironmentValue home("HOME", c.home);
        EnvironmentValue xdg("XDG_DATA_HOME", c.xdg);
        const auto result = testing_support::runLeapling({"--headless", "--frames", "1"});
        // -1 stands for a program that did not exit normally; which exit code it ends with is left
        // open.
        EXPECT_NE(result.exitCode, -1) << c.name << ": " << result.output;
        EXPECT_NE(result.output.find("no folder for saved progress"), std::string::npos) << c.name << ": " << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << c.name << ": " << result.output;
        // Looks at the top of gone/home, so even a half-made path fails.
        EXPECT_FALSE(fs::exists(dir.file("gone"))) << c.name;
    }
}

}  // namespace
