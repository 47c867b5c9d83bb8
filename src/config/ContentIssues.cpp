/*
 * Routes each content problem to one process-wide receiver pointer, or to the log while that
 * pointer is null. Scoped receivers swap the pointer and put back the one they found, so nested
 * ones must end in reverse order of creation.
 */
#include "config/ContentIssues.h"

#include "engine/base/Log.h"

namespace {

ContentIssueReceiver* installedReceiver = nullptr;

}  // namespace

void reportContentIssue(IssueSeverityEnum severity, const std::string& file, const std::string& where,
                        const std::string& what) {
    if (installedReceiver) {
        installedReceiver->contentIssue(severity, file, where, what);
        return;
    }
    std::string place = where.empty() ? file : file + ": " + where;
    engine::log("content", place + ": " + what);
}

ScopedContentIssueReceiver::ScopedContentIssueReceiver(ContentIssueReceiver& receiver)
    : _previous(installedReceiver) {
    installedReceiver = &receiver;
}

ScopedContentIssueReceiver::~ScopedContentIssueReceiver() { installedReceiver = _previous; }
