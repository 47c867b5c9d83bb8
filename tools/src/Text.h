#pragma once
// Small text helpers shared by the content readers.
#include <string>
#include <string_view>
#include <vector>

namespace contentgen {

std::string trim(std::string_view s);
std::vector<std::string> splitWords(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);

// Reads a whole file; throws std::runtime_error naming the file when it cannot.
std::string readFile(const std::string& path);
// Writes bytes, creating parent folders; throws on failure.
void writeFile(const std::string& path, std::string_view bytes);

// Lines of a source file with comments (from '#') and trailing blanks removed,
// each with its 1-based line number, so errors can name the place.
struct SourceLine {
    int number = 0;
    std::string text;
};
std::vector<SourceLine> readSourceLines(const std::string& path);

// "file:line: message" for content errors.
[[noreturn]] void failAt(const std::string& file, int line, const std::string& message);

}  // namespace contentgen
