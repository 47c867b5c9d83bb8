#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace leapling {

// What the launcher parsed that the game needs.
struct LaunchOptions {
    std::string resources;  // content root
    std::string dataDir;    // where the settings store lives
    std::string language;   // --lang; empty: from the locale
    bool headless = false;
    int world = -1;  // --level W:L; -1 when absent
    int level = -1;
    std::string levelFile;  // --level-file: an editor's map to play; empty when absent
    int fileWorld = -1;     // --world for it; -1: the map's own choice
};

// The seam between the launcher and the game. The launcher creates the application once, before
// the first frame, and owns it. Null means the game is not available and the engine demo runs.
std::unique_ptr<engine::Application> createGameApplication(const LaunchOptions& options);

// `--check`: validates the content under options.resources, prints one line per problem and a
// summary; returns the process exit code (0 clean, 1 problems).
int runContentCheck(const LaunchOptions& options);

// Members the game adds to the `--report` JSON object, as a comma-separated list of
// `"key": value` pairs (empty when none). Called once at exit while the scene still runs.
std::string gameReportMembers();

// The language codes the content under `resources` ships (its configuration's list).
std::vector<std::string> shippedLanguages(const std::string& resources);

// The language chosen in the game's settings, kept in the store at `storeFile`; "" when none.
std::string storedLanguage(const std::string& storeFile);

// --preview: the running level whole (LevelPicture's pixels, 0xAABBGGRR, the top row first);
// false when no level runs.
bool pictureOfRunningLevel(int& width, int& height, std::vector<uint32_t>& pixels);

// Non-empty when the launch failed for a reason the user must see (exit code 1).
std::string launchError();

}  // namespace leapling
