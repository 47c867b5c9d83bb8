#pragma once

#include <string>

// Text look-up in the language file chosen at start-up (GameConfig::parseLocalizationJSON).
// A text may hold one "$value" placeholder, filled when the text is fetched.
class Localization {
public:
    // The text for key; the key itself when the language file lacks it.
    static std::string getLocalizedString(const std::string& key);
    // The text with value put in for the first "$value". A non-empty value for a text without the
    // placeholder leaves the text unchanged and logs one line.
    static std::string getLocalizedString(const std::string& key, const std::string& value);
    // Replaces the first occurrence of from in text; false (text unchanged) when there is none.
    static bool replace(std::string& text, const std::string& from, const std::string& to);
};
