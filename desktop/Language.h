#pragma once

#include <functional>
#include <string>
#include <vector>

namespace leapling {

// A locale or language name as a two-letter lower-case code: "de_DE.UTF-8" -> "de", "pt-BR" ->
// "pt", "C" and "POSIX" -> "en"; empty when it is not two letters, alone or followed by one of
// "_-.@" ("german" is not "ge").
std::string languageCode(const std::string& name);

// The user's languages, most wanted first, without repeats: LANGUAGE's list (gettext reads it
// before the rest), then the system's preferred locales (`systemLocales`, as SDL reports them),
// then the first non-empty of LC_ALL, LC_MESSAGES and LANG. `getVariable` returns null when unset.
std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getVariable,
                                            const std::vector<std::string>& systemLocales);

// The first preferred language the game ships; else English when shipped; else the first shipped.
std::string chooseLanguage(const std::vector<std::string>& preferred,
                           const std::vector<std::string>& shipped);

// The system's preferred locales through SDL_GetPreferredLocales (SDL must be initialised).
std::vector<std::string> systemLocales();

}  // namespace leapling
