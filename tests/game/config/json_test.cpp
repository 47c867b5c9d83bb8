// The safe JSON layer: hostile documents give an empty document and one issue, never a crash;
// wrong-typed values count as absent and are reported with their member path.
#include <gtest/gtest.h>

#include "config/Json.h"
#include "engine/assets/FileUtils.h"
#include "game/config/IssueCollector.h"
#include "support/TestSupport.h"

// Feeds JsonDocument and JsonNode good and bad text and checks both the values and the reports. A
// document is built from text or read through the search paths; if it cannot be used, root() still
// returns a node, whose exists() is false. Nodes hand back the caller's default for absent or
// wrong-typed members. Reports reach the IssueCollector that exists at that moment, so a test
// creates it before the document or look-up it watches.
TEST(JsonDocument, HostileTextIsRefusedWithOneIssue) {
    // The brackets are never closed, so the text is also incomplete. The expected issue is the
    // depth one, which means the limit has to act before the end of the text is reached.
    const std::string deep(200000, '[');
    std::string deepObjects;
    for (int i = 0; i < 100000; ++i) deepObjects += "{\"a\":";
    // Two bytes a value: a few megabytes of them would take far more as a document.
    std::string manyItems = "[";
    // The loop includes MAX_ITEMS itself and one more 0 follows, so the array holds MAX_ITEMS + 2
    // values and is over the limit whether or not the array counts as a value.
    for (size_t i = 0; i <= JsonDocument::MAX_ITEMS; ++i) manyItems += "0,";
    manyItems += "0]";
    struct Case {
        const char* name;
        std::string text;
        const char* issueStart;
    };
    // In the UTF-8 entry C3 opens a two-byte character that 28 cannot continue. The NUL entry
    // passes its length of 10 (8 characters, the NUL and a brace), as the string would otherwise
    // end at the NUL and be valid JSON.
    const Case cases[] = {
        {"deep arrays", deep, "f: line 1: nested deeper than 64 levels"},
        {"deep objects", deepObjects, "f: line 1: nested deeper than 64 levels"},
        {"nesting just past the limit", std::string(65, '[') + std::string(65, ']'),
         "f: line 1: nested deeper"},
        {"invalid UTF-8", "{\"a\": \"\xC3\x28\"}", "f: line 1: not valid JSON: Invalid encoding"},
        {"trailing junk", "{\"a\": 1} x",
         "f: line 1: not valid JSON: The document root must not be followed"},
        {"NUL inside", std::string("{\"a\": 1}\0{", 10), "f: : not valid JSON: contains a NUL byte"},
        {"empty", "", "f: line 1: not valid JSON: The document is empty"},
        {"too many values", manyItems, "f: line 1: more than 262144 values"},
        {"error on line three", "{\n\"a\": 1,\n}", "f: line 3: not valid JSON"},
    };
    for (const Case& c : cases) {
        // A new collector for each case, so the count of one below belongs to this document alone.
        IssueCollector issues;
        JsonDocument document("f", c.text);
        EXPECT_FALSE(document.isValid()) << c.name;
        EXPECT_FALSE(document.root().exists()) << c.name;
        ASSERT_EQ(issues.lines.size(), 1u) << c.name;
        EXPECT_EQ(issues.lines[0].rfind(c.issueStart, 0), 0u) << c.name << ": " << issues.lines[0];
    }
}

TEST(JsonDocument, NestingUpToTheLimitIsAccepted) {
    IssueCollector issues;
    // The last depth that passes; the table above has 65 levels as the first that is refused.
    JsonDocument document("f", std::string(64, '[') + std::string(64, ']'));
    EXPECT_TRUE(document.isValid());
    EXPECT_TRUE(issues.lines.empty());
}

TEST(JsonNode, WrongTypesReadAsAbsentAndAreReportedWithTheirPath) {
    IssueCollector issues;
    JsonDocument document("cfg.json", R"({"s": 5, "i": "7", "big": 3000000000, "real": 2.5, "b": 1,
                                          "o": {"inner": [1, "x"]}, "ok": 3})");
    JsonNode root = document.root();
    EXPECT_EQ(root.getString("s", "fallback"), "fallback");
    EXPECT_EQ(root.getInt("i", -1), -1);
    // 3000000000 is above 2147483647, the largest 32-bit integer. It is refused, not wrapped or
    // clamped.
    EXPECT_EQ(root.getInt("big", -1), -1);
    // 2.5 is not cut down to 2; the same member reads fine as a number in the next check.
    EXPECT_EQ(root.getInt("real", -1), -1);
    EXPECT_EQ(root.getNumber("real", 0), 2.5);
    EXPECT_EQ(root.getNumber("ok", 0), 3.0);  // integers are numbers too
    // The default is true as well, so the result alone does not tell whether 1 was converted. The
    // issue for "b" in the list below settles that.
    EXPECT_TRUE(root.getBool("b", true));
    // An absent member gives the default without an issue, as the list below has no line for it.
    EXPECT_EQ(root.getInt("absent", 9), 9);
    std::vector<std::string> strings;
    // Appends the elements that are strings and reports the others, so one bad element does not
    // lose the rest.
    root.member("o").member("inner").appendStrings(strings);
    EXPECT_EQ(strings, std::vector<std::string>{"x"});
    EXPECT_FALSE(root.member("ok").member("x").exists());  // a member of a non-object is absent
    const std::vector<std::string> expected = {
        "cfg.json: s: expected a string",           "cfg.json: i: expected a 32-bit integer",
        "cfg.json: big: expected a 32-bit integer", "cfg.json: real: expected a 32-bit integer",
        "cfg.json: b: expected true or false",      "cfg.json: o/inner[0]: expected a string",
    };
    // Comparing the whole list fixes the number of issues and their order, which is the order of
    // the look-ups above.
    EXPECT_EQ(issues.lines, expected);
}

TEST(JsonNode, MembersAreVisitedInFileOrderWithDuplicates) {
    JsonDocument document("f", R"({"b": 1, "a": 2, "b": 3})");
    std::vector<std::string> seen;
    document.root().forEachMember([&](const std::string& name, const JsonNode& value) {
        seen.push_back(name + "=" + std::to_string(value.asInt().value_or(0)));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"b=1", "a=2", "b=3"}));
    EXPECT_EQ(document.root().getInt("b", 0), 1);  // a look-up finds the first
}

TEST(JsonDocument, ReadsThroughTheSearchPathsAndReportsAMissingFile) {
    testing_support::TempDir dir;
    testing_support::writeFile(dir.file("json/a.json"), R"({"x": 1})");
    engine::FileUtils::getInstance().setSearchPaths({dir.path().string()});
    IssueCollector issues;
    // The unnamed document lives until the end of the full expression, long enough for its root
    // node to be read.
    EXPECT_EQ(JsonDocument("json/a.json").root().getInt("x", 0), 1);
    EXPECT_FALSE(JsonDocument("json/b.json").isValid());
    // With false as second argument a missing file is still invalid but is not reported, so the
    // list below names b.json alone.
    EXPECT_FALSE(JsonDocument("json/c.json", false).isValid());
    EXPECT_EQ(issues.lines, std::vector<std::string>{"json/b.json: : file not found"});
}
