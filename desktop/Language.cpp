/*
 * Turns locale names from the environment and from SDL into two-letter codes and picks one that
 * the game ships. preferredLanguages passes its names through languageCode and keeps the codes in
 * the order they first appear; chooseLanguage then walks that list against the shipped codes. Only
 * systemLocales calls SDL, the rest work on their arguments.
 */
#include "Language.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace leapling {

std::string languageCode(const std::string& name) {
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) return "en";
    // The third character must end the code: "de_DE" passes on '_', "german" fails on 'r'. The
    // size test comes first, so name[2] is read only when it exists.
    if (name.size() < 2 || (name.size() > 2 && std::string_view("_-.@").find(name[2]) == std::string::npos))
        return {};
    std::string code;
    for (size_t i = 0; i < 2; ++i) {
        // isalpha and tolower are undefined for negative char values, hence the unsigned copy.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) return {};
        code += static_cast<char>(std::tolower(c));
    }
    return code;
}

std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getVariable,
                                            const std::vector<std::string>& systemLocales) {
    std::vector<std::string> codes;
    const auto add = [&codes](const std::string& name) {
        const std::string code = languageCode(name);
        if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    };
    // A "C" locale switches translations off, and gettext then ignores LANGUAGE too.
    const char* all = getVariable("LC_ALL");
    // Exact names only: under LC_ALL=C.UTF-8 the LANGUAGE list still counts.
    const bool plainC = all && (std::string(all) == "C" || std::string(all) == "POSIX");
    if (const char* list = getVariable("LANGUAGE"); list && !plainC) {
        std::istringstream entries(list);
        for (std::string entry; std::getline(entries, entry, ':');) add(entry);
    }
    for (const std::string& locale : systemLocales) add(locale);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getVariable(variable);
        if (!value || !*value) continue;
        // The first non-empty variable ends the search, even when it yields no code.
        add(value);
        break;
    }
    return codes;
}

std::string chooseLanguage(const std::vector<std::string>& preferred,
                           const std::vector<std::string>& shipped) {
    for (const std::string& code : preferred)
        if (std::find(shipped.begin(), shipped.end(), code) != shipped.end()) return code;
    // Handling the empty list here keeps front() below valid.
    if (shipped.empty() || std::find(shipped.begin(), shipped.end(), "en") != shipped.end()) return "en";
    return shipped.front();
}

std::vector<std::string> systemLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    // SDL ends the array with an entry whose language is null; the names are copied before the
    // array is freed.
    for (const SDL_Locale* locale = list; locale && locale->language; ++locale)
        locales.emplace_back(locale->language);
    SDL_free(list);
    return locales;
}

}  // namespace leapling
