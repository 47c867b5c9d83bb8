/*
 * Gathers problems and notes during a check and prints them at the end. The set filters out
 * repeats while the vector keeps the order in which problems were found.
 */
#include "app/check/CheckReport.h"

void CheckReport::contentIssue(IssueSeverityEnum severity, const std::string& file, const std::string& where,
                               const std::string& what) {
    bool isError = severity == IssueSeverityEnum::Error;
    std::string line =
        (isError ? "error: " : "warning: ") + file + ": " + (where.empty() ? "" : where + ": ") + what;
    // A file read by two checkers reports its problems twice; the player needs them once.
    if (!seen.insert(line).second) return;
    // Reached only for a new line, so the counts match the printed problems. The severity is part
    // of the line, so the same text as error and as warning counts once for each.
    ordered.push_back(line);
    (isError ? errors : warnings) += 1;
}

void CheckReport::print(std::ostream& out, const std::string& root) const {
    for (const std::string& line : ordered) out << line << '\n';
    for (const std::string& line : notes) out << line << '\n';
    out << "checked " << root << ": " << errors << (errors == 1 ? " error, " : " errors, ") << warnings
        << (warnings == 1 ? " warning" : " warnings") << '\n';
}
