#pragma once

#include <string>

// Problems found in content files (a wrong JSON type, a missing required member, a missing file).
// During a normal run each problem is one log line and the game goes on with the defaults;
// `leapling --check` installs a receiver that collects them into its report instead.

enum class IssueSeverityEnum { Error, Warning };

class ContentIssueReceiver {
public:
    virtual ~ContentIssueReceiver() = default;
    virtual void contentIssue(IssueSeverityEnum severity, const std::string& file, const std::string& where,
                              const std::string& what) = 0;
};

// Hands one problem to the installed receiver, or logs it under the tag "content" when none is.
// `where` names the place in the file (a member path such as "ui/color/text"), or is empty.
void reportContentIssue(IssueSeverityEnum severity, const std::string& file, const std::string& where,
                        const std::string& what);

// Installs a receiver for its lifetime and restores the previous one afterwards. The receiver
// must outlive this object.
class ScopedContentIssueReceiver {
public:
    explicit ScopedContentIssueReceiver(ContentIssueReceiver& receiver);
    ~ScopedContentIssueReceiver();
    ScopedContentIssueReceiver(const ScopedContentIssueReceiver&) = delete;
    ScopedContentIssueReceiver& operator=(const ScopedContentIssueReceiver&) = delete;

private:
    ContentIssueReceiver* _previous;
};
