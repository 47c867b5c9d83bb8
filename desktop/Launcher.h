#pragma once

namespace leapling {

// The whole desktop program: parses the command line, runs the game (or the engine demo) and
// returns the process exit code (0 normal end, 1 content problems, 2 bad command line).
int runLauncher(int argc, char** argv);

}  // namespace leapling
