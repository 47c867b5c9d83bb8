// The language file chosen from the device language, and text look-ups with "$value".
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameApplication.h"
#include "config/GameConfig.h"
#include "config/Languages.h"
#include "config/Localization.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "support/TestSupport.h"

namespace {

// Checks which language file is read for a device language and what text look-ups return from it.
// startWith puts the language code into the application object, sets the search path and then has
// GameConfig created; after that the tests call Localization's static functions. The table covers
// the choice of file, and the plain tests cover placeholders, missing texts, the English fallback
// and switching the language while running.
struct LanguageCase {
    const char* name;
    const char* fixture;
    const char* deviceCode;
    const char* chosenFile;  // the "lang" text of the file that must have been read
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

// In config/languages "de" is the first entry, so a code that is not matched ends there. Matching
// takes the whole code and its case, which is why "FR" and "f" miss "fr". With an empty list the
// device's "de" is ignored and English is read.
const LanguageCase LANGUAGE_CASES[] = {
    {"NotInListTakesTheFirst", "config/languages", "en", "de"},
    {"InListIsTaken", "config/languages", "fr", "fr"},
    {"CaseMatters", "config/languages", "FR", "de"},
    {"WholeCodeOnly", "config/languages", "f", "de"},
    {"EmptyListReadsEnglish", "config/languages_none", "de", "en"},
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

// The device language comes from the application object, as on the phone.
void startWith(const std::string& fixture, GameApplication& application, const std::string& code) {
    // The code and the paths must be in place before getInstance, since creating the config is
    // what picks and reads the language file.
    application.setCurrentLanguageCode(code);
    engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture(fixture)});
    GameConfig::getInstance();
}

}  // namespace

TEST_P(LanguageChoice, ReadsTheRightFile) {
    GameApplication application;
    startWith(GetParam().fixture, application, GetParam().deviceCode);
    EXPECT_EQ(Localization::getLocalizedString("lang"), GetParam().chosenFile);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice, testing::ValuesIn(LANGUAGE_CASES),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Localization, PlaceholderLookups) {
    GameApplication application;
    startWith("config/languages_none", application, "en");
    EXPECT_EQ(Localization::getLocalizedString("coins", "20"), "You need 20 coins");
    // One value fills one placeholder: the first "$value" becomes 3 and the second stays in the
    // text.
    EXPECT_EQ(Localization::getLocalizedString("twice", "3"), "3 of $value");
    // Without a value the text is returned as stored, placeholder included.
    EXPECT_EQ(Localization::getLocalizedString("coins"), "You need $value coins");
    // When a key appears twice in the file, its first text is used.
    EXPECT_EQ(Localization::getLocalizedString("dup"), "first");
    // Missing keys and texts that are not strings show the key.
    EXPECT_EQ(Localization::getLocalizedString("no_such_key"), "no_such_key");
    EXPECT_EQ(Localization::getLocalizedString("no_such_key", "5"), "no_such_key");
    EXPECT_EQ(Localization::getLocalizedString("number"), "number");
}

TEST(Localization, ValueWithoutPlaceholderKeepsTheTextAndLogsOnce) {
    GameApplication application;
    startWith("config/languages_none", application, "en");
    // Drops what start-up logged, so the total of one at the end counts this look-up only.
    engine::clearLoggedLines();
    EXPECT_EQ(Localization::getLocalizedString("plain", "7"), "No placeholder");
    const auto& lines = engine::loggedLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "localization: Localization replace error with string No placeholder:, value 7:"),
              1);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Localization, ReplaceChangesOnlyTheFirstOccurrence) {
    std::string text = "a-b-a";
    // Edits the string in place and returns whether the pattern was found. The second "a" is left
    // alone.
    EXPECT_TRUE(Localization::replace(text, "a", "xy"));
    EXPECT_EQ(text, "xy-b-a");
    // A pattern that does not occur gives false and leaves the string as it was.
    EXPECT_FALSE(Localization::replace(text, "q", "z"));
    EXPECT_EQ(text, "xy-b-a");
}

TEST(Localization, ATextATranslationLacksReadsInEnglishAndASwitchTakesEffectAtOnce) {
    testing_support::TempDir data;
    // Points the settings at a fresh file before anything is read, so no earlier choice of
    // language can leak into the test.
    engine::SettingsStore::setPath(data.file("settings.db"));
    GameApplication application;
    startWith("config/languages_fallback", application, "fr");
    EXPECT_EQ(Localization::getLocalizedString("greeting"), "Bonjour");
    // Texts are sought in the chosen language, then in English; if both lack the key, the key
    // itself is returned, as the next check shows.
    EXPECT_EQ(Localization::getLocalizedString("only_english"), "Only in English");
    EXPECT_EQ(Localization::getLocalizedString("in_no_file"), "in_no_file");
    // French came from the device and was not chosen, so it must not be stored as a choice.
    EXPECT_EQ(storedLanguage(), "") << "nothing chosen yet";

    const std::vector<LanguageEntry> languages = shippedLanguages();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[1].code, "fr");
    EXPECT_EQ(languages[1].name, "Français");

    // Takes effect without creating the config again: the text, the application's code and the
    // stored choice all change with this call.
    switchLanguage("en");
    EXPECT_EQ(Localization::getLocalizedString("greeting"), "Hello");
    EXPECT_EQ(application.getCurrentLanguageCode(), "en");
    engine::SettingsStore::setPath(data.file("settings.db"));  // read back from the file
    EXPECT_EQ(storedLanguage(), "en");
}
