#pragma once

#include <string>

namespace leapling {

// The `--report` JSON object: frames run, the running scene's name and the game's members.
std::string reportJson(long long frames, const std::string& sceneName, const std::string& gameMembers);

// A JSON string literal, quotes included.
std::string jsonString(const std::string& text);

// Writes the text to the file; false (with the reason in `error`) when it cannot.
bool writeTextFile(const std::string& fileName, const std::string& text, std::string& error);

}  // namespace leapling
