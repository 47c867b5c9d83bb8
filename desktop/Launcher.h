#pragma once

#include <string>

namespace leapling {

// Exit codes of the program.
inline constexpr int EXIT_NORMAL = 0;
inline constexpr int EXIT_CONTENT = 1;  // content problems, or a game that cannot start
inline constexpr int EXIT_USAGE = 2;    // bad command line

// Prints "leapling: message" on stderr and returns the code.
int fail(int code, const std::string& message);

// The whole desktop program: parses the command line, runs the game (or the engine demo) and
// returns the process exit code.
int runLauncher(int argc, char** argv);

}  // namespace leapling
