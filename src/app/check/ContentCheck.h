#pragma once

#include <ostream>
#include <string>

class CheckReport;

// Where the checkers look and what they found so far.
struct CheckContext {
    std::string root;  // the resources folder
    CheckReport& report;

    // Relative to the root.
    bool fileExists(const std::string& relative) const;
    bool folderExists(const std::string& relative) const;
    std::string pathOf(const std::string& relative) const;
};

// Validates the content under root without opening a window: prints one line per problem and a
// summary to out, and returns the exit code (0 without errors, 1 otherwise).
int checkContent(const std::string& root, std::ostream& out);
