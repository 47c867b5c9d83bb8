#pragma once

#include <string>
#include <vector>

namespace engine {

// One line on stderr, prefixed with the tag: "tag: message". Also kept in a small in-memory
// ring so tests can see what was reported.
void log(const std::string& tag, const std::string& message);

// Lines logged since the last clear (newest last), for tests.
const std::vector<std::string>& loggedLines();
void clearLoggedLines();

}  // namespace engine
