#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameEntry.h"

namespace leapling {

// Everything the command line says. Paths are as given; defaults are filled in later.
struct LauncherOptions {
    LaunchOptions launch;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool windowGiven = false;         // --window: wins over the remembered size
    std::optional<long long> frames;  // --frames N
    std::string script;
    std::string record;
    std::string screenshot;
    std::string preview;  // --preview: the whole level as a PNG, then exit
    std::string report;
    std::string stats;
    bool fullscreen = false;  // start in desktop fullscreen, whatever was remembered
    bool verbose = false;     // informational log lines too, not only warnings and errors
    bool check = false;
    bool demo = false;  // run the engine's demo scene instead of the game
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    LauncherOptions options;
    std::string error;  // non-empty: the one line to print before exiting with code 2
};

// Parses the arguments after the program name. Accepts "--name value" and "--name=value".
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

std::string usageText();

// Frames a headless run lasts when neither --frames nor a script's quit ends it.
inline constexpr long long DEFAULT_HEADLESS_FRAMES = 600;
// Largest window or offscreen side we accept, so a typo cannot ask for gigabytes.
inline constexpr int MAX_WINDOW_SIDE = 8192;

}  // namespace leapling
