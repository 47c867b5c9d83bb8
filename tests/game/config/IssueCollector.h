#pragma once

#include <string>
#include <vector>

#include "config/ContentIssues.h"

// Collects the content problems reported while it lives, as "FILE: WHERE: WHAT" lines.
class IssueCollector : public ContentIssueReceiver {
public:
    IssueCollector() : scope(*this) {}
    void contentIssue(IssueSeverityEnum, const std::string& file, const std::string& where,
                      const std::string& what) override {
        lines.push_back(file + ": " + where + ": " + what);
    }
    std::vector<std::string> lines;

private:
    ScopedContentIssueReceiver scope;
};
