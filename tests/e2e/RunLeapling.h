#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct ProgramResult {
    int exitCode = -1;   // -1 when the program did not exit normally (a crash)
    std::string output;  // stdout and stderr together
};

// Runs the leapling executable with these arguments (no shell) and waits for it.
ProgramResult runLeapling(const std::vector<std::string>& arguments);

}  // namespace testing_support
