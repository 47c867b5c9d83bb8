// Configuration values that work but are probably not what the designer meant give warnings,
// which do not fail the check.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <sstream>

#include "app/check/ContentCheck.h"
#include "support/TestSupport.h"

namespace {

// The shipped content, copied so that one file can be changed.
void copyResources(const testing_support::TempDir& copy) {
    // Copies what is inside the resources directory into the temporary one, so that paths such as
    // json/gameconfig.json stay the same relative to the root that is checked.
    std::filesystem::copy(LEAPLING_RESOURCES, copy.path(), std::filesystem::copy_options::recursive);
}

// Accept() replays the document's values into the writer, which appends them to the buffer as
// compact JSON. The result is a copy, so it outlives the buffer.
std::string writeJson(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    document.Accept(writer);
    return buffer.GetString();
}

}  // namespace

// Plants five questionable values in an otherwise unchanged copy of the content, runs the check
// once and looks for each value's own warning.
TEST(ContentCheckWarnings, SuspiciousColoursOrientationControlsAndRevivePrices) {
    testing_support::TempDir copy;
    copyResources(copy);
    const std::string file = copy.file("json/gameconfig.json");
    rapidjson::Document config;
    config.Parse(testing_support::readFile(file).c_str());
    // Stops here if the file did not parse, since the pointers below are meant to edit an existing
    // object.
    ASSERT_TRUE(config.IsObject());
    // Set() replaces the value at the path, or creates it if absent. Six digits are too few for
    // the eight of RRGGBBAA.
    rapidjson::Pointer("/ui/color/text").Set(config, "FFFFFF");
    rapidjson::Pointer("/device_orientation").Set(config, "Portrait");
    // Here the absence of the entry is what earns the warning, so it is removed rather than
    // changed.
    rapidjson::Pointer("/controls/touch3").Erase(config);
    rapidjson::Pointer("/gameplay/revive_start_cash").Set(config, -5);
    rapidjson::Pointer("/gameplay/revive_multiply").Set(config, 0);
    testing_support::writeFile(file, writeJson(config));

    std::ostringstream out;
    int exitCode = checkContent(copy.path().string(), out);
    const std::string report = out.str();
    // Zero despite five warnings: they are reported without failing the check. The report is
    // printed on failure to show what else it found.
    EXPECT_EQ(exitCode, 0) << report;
    // The expected texts end in a newline, so the message must match through to the end of its
    // line. Their order in the report does not matter.
    for (const char* line : {
             "warning: json/gameconfig.json: ui/color/text: \"FFFFFF\" is not RRGGBBAA; missing fields count "
             "as 0\n",
             "warning: json/gameconfig.json: device_orientation: \"Portrait\" is neither \"portrait\" nor "
             "\"landscape\"; the game uses landscape\n",
             "warning: json/gameconfig.json: controls/touch3: no control for this touch band\n",
             "warning: json/gameconfig.json: gameplay/revive_start_cash: a negative price pays for "
             "reviving\n",
             "warning: json/gameconfig.json: gameplay/revive_multiply: below 1 the revive price does not "
             "grow but "
             "shrinks or vanishes\n",
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    }
}

TEST(ContentCheckWarnings, MapObjectPropertiesTheGameDoesNotReadNameTheMapAndTheObjectId) {
    testing_support::TempDir copy;
    copyResources(copy);
    const std::string file = copy.file("img/large/level_1_4.tmx");
    std::string map = testing_support::readFile(file);
    // The first saw heads right over a range of 3 tiles (both fine), with a misspelt delay; a hint
    // carries a property nothing reads.
    const std::string saw = "name=\"saw\" type=\"saw\"";
    const size_t at = map.find(saw);
    ASSERT_NE(at, std::string::npos);
    // The first "/>" after the name ends the saw's self-closing tag. Replacing those two
    // characters with ">", the properties and "</object>" turns it into an element with children.
    const size_t end = map.find("/>", at);
    map.replace(end, 2,
                "><properties><property name=\"direction\" value=\"right\"/><property name=\"range\" "
                "value=\"3\"/><property name=\"dealy\" value=\"1\"/></properties></object>");
    const size_t hint = map.find("name=\"hint_");
    ASSERT_NE(hint, std::string::npos);
    map.replace(map.find("/>", hint), 2,
                "><properties><property name=\"colour\" value=\"red\"/></properties></object>");
    testing_support::writeFile(file, map);
    // Searches backwards from the name, which relies on the id being written before it in the tag.
    // The 4 skips the characters of id=", and the value runs to the next quote: id="12" gives 12.
    const size_t idAt = map.rfind("id=\"", at) + 4;
    const std::string sawId = map.substr(idAt, map.find('"', idAt) - idAt);

    std::ostringstream out;
    EXPECT_EQ(checkContent(copy.path().string(), out), 0) << out.str();
    const std::string report = out.str();
    // The second entry stops before the id because the hint's id is not looked up; the end of that
    // warning is matched separately below.
    for (const std::string& line : {
             "warning: img/large/level_1_4.tmx: gameObjects/object id " + sawId +
                 ": property \"dealy\" means nothing for a saw; it is ignored\n",
             std::string("warning: img/large/level_1_4.tmx: infoObjects/object id "),
         }) {
        EXPECT_NE(report.find(line), std::string::npos) << line << report;
    }
    // Known properties with good values must not be mentioned anywhere in the report, or the check
    // would warn about correct maps.
    EXPECT_EQ(report.find("\"direction\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"range\""), std::string::npos) << report;
    EXPECT_NE(report.find(": property \"colour\" means nothing here; it is ignored\n"), std::string::npos)
        << report;
}
