// The language the launcher picks from the environment.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Language.h"

namespace {

TEST(LauncherLanguage, FirstPreferredLanguageThatShipsDecides) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> system;  // what SDL reports
        const char* expected;
    };
    // LANGUAGE is a list that comes before LANG and SDL's report: "it:de" passes over Italian,
    // which is not shipped, and gives de although LANG says en_US. LC_ALL comes before LANG, and
    // case does not matter in "ES_es". A C locale gives English even with LANGUAGE set to de, and
    // so does a word that is no language code, such as "german".
    const Case cases[] = {
        {{}, {}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, {}, "de"},
        {{{"LANGUAGE", "fr:en"}, {"LANG", "de_DE.UTF-8"}}, {"de"}, "fr"},
        // A language the game lacks gives way to the next one the user named.
        {{{"LANGUAGE", "it:de"}, {"LANG", "en_US.UTF-8"}}, {"en", "it", "de"}, "de"},
        {{{"LANGUAGE", "pt_BR"}}, {"pt"}, "en"},
        {{{"LANGUAGE", ""}, {"LC_ALL", "ES_es"}, {"LANG", "de_DE"}}, {}, "es"},
        {{}, {"fr", "de"}, "fr"},
        {{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, {}, "en"},
        {{{"LC_ALL", "C.UTF-8"}}, {}, "en"},
        {{{"LANG", "POSIX"}}, {}, "en"},
        {{{"LANG", "german"}}, {}, "en"},
    };
    const std::vector<std::string> shipped = {"en", "de", "fr", "es"};
    for (const Case& c : cases) {
        // Takes the place of getenv, with null for an unset variable. The returned pointer points
        // into the case's own map, which outlives the call.
        const auto lookup = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(leapling::chooseLanguage(leapling::preferredLanguages(lookup, c.system), shipped),
                  c.expected)
            << testing::PrintToString(c.environment);
    }
    EXPECT_EQ(leapling::chooseLanguage({"fr"}, {"de", "es"}), "de") << "no English: the first shipped";
}

}  // namespace
