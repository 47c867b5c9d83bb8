// Configuration values that work but are probably not what the designer meant give warnings,
// which do not fail the check.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/check/ContentCheck.h"
#include "support/TestSupport.h"

namespace {

void replaceOnce(std::string& text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

}  // namespace

TEST(ContentCheckWarnings, SuspiciousColoursOrientationAndMissingControls) {
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::fixture("check/clean"), copy.path(),
                          std::filesystem::copy_options::recursive);
    std::string config = testing_support::readFile(copy.file("json/gameconfig.json"));
    replaceOnce(config, "\"text\": \"FFFFFFFF\"", "\"text\": \"FFFFFF\"");
    replaceOnce(config, "\"device_orientation\": \"landscape\"", "\"device_orientation\": \"Portrait\"");
    replaceOnce(config, "\"touch3\": {\"type\": \"additional\"},", "");
    testing_support::writeFile(copy.file("json/gameconfig.json"), config);

    std::ostringstream out;
    EXPECT_EQ(checkContent(copy.path().string(), out), 0);
    const std::string report = out.str();
    EXPECT_NE(report.find("warning: json/gameconfig.json: ui/color/text: \"FFFFFF\" is not RRGGBBAA; missing "
                          "fields count as 0\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("warning: json/gameconfig.json: device_orientation: \"Portrait\" is neither"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("warning: json/gameconfig.json: controls/touch3: no control for this touch band\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find(": 0 errors, 3 warnings\n"), std::string::npos) << report;
}
