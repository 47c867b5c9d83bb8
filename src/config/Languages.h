#pragma once

#include <string>
#include <vector>

// The languages the game ships and the player's choice among them.

struct LanguageEntry {
    std::string code;  // "fr"
    std::string name;  // in the language itself: "Français"
};

// Every configured language with the name its own file gives it ("language_name"; the code
// when the file has none), in the configuration's order.
std::vector<LanguageEntry> shippedLanguages();

// The language chosen in the settings, or "" when none was chosen (or the store is closed).
std::string storedLanguage();

// Switches the texts to `code` at once (nodes built before keep theirs) and stores the choice.
void switchLanguage(const std::string& code);

// The languages listed in json/gameconfig.json under `resources`, read before the game starts;
// empty when the file or its list cannot be read.
std::vector<std::string> languagesListedIn(const std::string& resources);
