/*
 * Formats log lines, prints them to stderr and keeps the latest 256 in memory. log prints
 * unconditionally, logInfo only while verbose logging is on, but both are kept.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {

// Enough for a test to see what one operation reported, small enough to never matter.
constexpr size_t RING_CAPACITY = 256;

bool verboseLogging = false;

// Never destroyed, so static destructors can still log at exit.
std::vector<std::string>& ring() {
    static auto* lines = new std::vector<std::string>();
    return *lines;
}

void write(const std::string& tag, const std::string& message, bool shown) {
    std::string line = tag.empty() ? message : tag + ": " + message;
    if (shown) std::fprintf(stderr, "%s\n", line.c_str());
    auto& lines = ring();
    // The oldest line goes first: the 257th pushes out the 1st.
    if (lines.size() >= RING_CAPACITY) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

}  // namespace

void log(const std::string& tag, const std::string& message) { write(tag, message, true); }

void logInfo(const std::string& tag, const std::string& message) { write(tag, message, verboseLogging); }

void setVerboseLogging(bool verbose) { verboseLogging = verbose; }

bool isVerboseLogging() { return verboseLogging; }

// This is the live list, which later logging changes; copy it to keep a snapshot.
const std::vector<std::string>& loggedLines() { return ring(); }

void clearLoggedLines() { ring().clear(); }

}  // namespace engine
