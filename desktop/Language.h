#pragma once

#include <functional>
#include <string>

namespace leapling {

// A locale or language name as a two-letter lower-case code: "de_DE.UTF-8" -> "de",
// "C" and "POSIX" -> "en"; empty when it does not start with two letters.
std::string languageCode(const std::string& name);

// The device language from the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES and LANG; "en"
// when all are empty or the value names no language. `getVariable` returns null when unset.
std::string languageFromEnvironment(const std::function<const char*(const char*)>& getVariable);

}  // namespace leapling
