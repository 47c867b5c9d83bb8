/*
 * Builds the JSON report as text and writes text files, passing failures back as a message.
 */
#include "Report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace leapling {

std::string jsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

// gameMembers must already be valid JSON members without the outer braces, since it is inserted as
// it stands.
std::string reportJson(long long frames, const std::string& sceneName, const std::string& gameMembers) {
    std::string json = "{\"frames\": " + std::to_string(frames) + ", \"scene\": " + jsonString(sceneName);
    if (!gameMembers.empty()) json += ", " + gameMembers;
    return json + "}\n";
}

bool writeTextFile(const std::string& fileName, const std::string& text, std::string& error) {
    std::FILE* file = std::fopen(fileName.c_str(), "w");
    bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose comes first in the condition so that the file is closed even after a short write; its
    // result counts because buffered data may fail only then.
    if (file) written = std::fclose(file) == 0 && written;
    if (!written) error = fileName + ": cannot be written (" + std::strerror(errno) + ")";
    return written;
}

}  // namespace leapling
