#pragma once

#include <string>
#include <vector>

namespace engine {

// One line on stderr, prefixed with the tag: "tag: message". For warnings and errors: these are
// always shown. Also kept in a small in-memory ring so tests can see what was reported.
void log(const std::string& tag, const std::string& message);

// The same for what is only of interest when looking closely (what was loaded, what was chosen):
// shown only while verbose logging is on, kept in the ring either way.
void logInfo(const std::string& tag, const std::string& message);
void setVerboseLogging(bool verbose);
bool isVerboseLogging();

// Lines logged since the last clear (newest last), for tests.
const std::vector<std::string>& loggedLines();
void clearLoggedLines();

}  // namespace engine
