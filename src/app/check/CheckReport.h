#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "config/ContentIssues.h"

// What `leapling --check` found: one line per problem, "error: FILE: WHERE: WHAT" or
// "warning: ...", each distinct line once, in the order found. Errors fail the check; warnings
// name things that work but probably are not what the designer meant.
class CheckReport : public ContentIssueReceiver {
public:
    void contentIssue(IssueSeverityEnum severity, const std::string& file, const std::string& where,
                      const std::string& what) override;
    void error(const std::string& file, const std::string& where, const std::string& what) {
        contentIssue(IssueSeverityEnum::Error, file, where, what);
    }
    void warning(const std::string& file, const std::string& where, const std::string& what) {
        contentIssue(IssueSeverityEnum::Warning, file, where, what);
    }

    // A line of what the check measured (a level's secrets), printed before the summary.
    void note(const std::string& line) { notes.push_back(line); }

    int errorCount() const { return errors; }
    // Every problem, then the notes, then "checked ROOT: N errors, M warnings".
    void print(std::ostream& out, const std::string& root) const;

private:
    std::vector<std::string> ordered;
    std::vector<std::string> notes;
    std::set<std::string> seen;
    int errors = 0;
    int warnings = 0;
};
