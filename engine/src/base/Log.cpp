#include "engine/base/Log.h"

#include <cstdio>

namespace engine {

namespace {

// Enough for a test to see what one operation reported, small enough to never matter.
constexpr size_t RING_CAPACITY = 256;

std::vector<std::string>& ring() {
    static auto* lines = new std::vector<std::string>();
    return *lines;
}

}  // namespace

void log(const std::string& tag, const std::string& message) {
    std::string line = tag.empty() ? message : tag + ": " + message;
    std::fprintf(stderr, "%s\n", line.c_str());
    auto& lines = ring();
    if (lines.size() >= RING_CAPACITY) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

const std::vector<std::string>& loggedLines() { return ring(); }

void clearLoggedLines() { ring().clear(); }

}  // namespace engine
