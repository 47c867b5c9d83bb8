/*
 * Reads, writes and cuts up text for the content readers. Source files are loaded whole, split
 * into lines, trimmed and stripped of comments, while each kept line carries its place in the
 * file. Failures are thrown as std::runtime_error with the file's path in front.
 */
#include "Text.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace contentgen {

std::string trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r' || s[b] == '\n')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r' || s[e - 1] == '\n')) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> splitWords(std::string_view s) {
    std::vector<std::string> out;
    // The braces matter: with round brackets this line would declare a function instead of a
    // stream.
    std::istringstream in{std::string(s)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr stops at the end of s, so a text shorter than the prefix compares unequal instead of
    // throwing.
    return s.substr(0, prefix.size()) == prefix;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot open");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::filesystem::path p(path);
    // A bare file name has no parent, so there is no folder to create.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error(path + ": cannot write");
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error(path + ": write failed");
}

std::vector<SourceLine> readSourceLines(const std::string& path) {
    std::istringstream in(readFile(path));
    std::vector<SourceLine> lines;
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so the numbers match what an editor shows.
        ++n;
        // A comment is "#" alone or "# ..." so that grid rows may begin with a '#' pixel.
        std::string t = trim(line);
        // The row "#.#" is kept and "# note" is dropped. Indentation is already gone, so an
        // indented comment is dropped as well.
        if (t.empty() || t == "#" || startsWith(t, "# ")) continue;
        lines.push_back({n, t});
    }
    return lines;
}

void failAt(const std::string& file, int line, const std::string& message) {
    throw std::runtime_error(file + ":" + std::to_string(line) + ": " + message);
}

}  // namespace contentgen
