#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

// Safe reading of the game's JSON content. Every reader of a content file goes through these
// two classes, so that hostile or mistaken files cannot crash the game:
// - parsing is iterative with a nesting limit (no stack overflow on deep input), validates
//   UTF-8 and rejects trailing junk;
// - every value's type is tested before it is read; a value of another type counts as absent
//   (the caller's default applies) and is reported once with the file and the member path;
// - members are found with a search, never with an asserting index.
// Problems go to reportContentIssue (ContentIssues.h): a log line in a normal run, the report
// in `leapling --check`.

class JsonDocument;

// A value inside a JsonDocument together with its place, or an absent value. Cheap to copy;
// valid only while its document lives.
class JsonNode {
public:
    JsonNode() = default;

    bool exists() const { return _value != nullptr; }
    const std::string& file() const;

    // The first member of that name, or an absent node (also when this is not an object).
    JsonNode member(const std::string& name) const;

    // Typed reads of this value. Absent: nullopt, silently. Present with another type: nullopt
    // and one issue. Integers must fit 32-bit signed; numbers accept integers and reals.
    std::optional<std::string> asString() const;
    std::optional<int> asInt() const;
    std::optional<double> asNumber() const;
    std::optional<bool> asBool() const;

    // The same reads of a member, with the fallback when it is absent or has another type.
    std::string getString(const std::string& name, const std::string& fallback = {}) const;
    int getInt(const std::string& name, int fallback) const;
    double getNumber(const std::string& name, double fallback) const;
    bool getBool(const std::string& name, bool fallback) const;

    // True for an object (array); a present value of another type is reported.
    bool expectObject() const;
    bool expectArray() const;
    // True when the member exists; otherwise reports it as missing.
    bool require(const std::string& name) const;
    // The string of a member that must be there: nullopt (reported) when absent or not a string.
    std::optional<std::string> requireString(const std::string& name) const;

    // Visits the members of an object in file order, duplicates included; nothing for another
    // type (reported as by expectObject).
    void forEachMember(
        const std::function<void(const std::string& name, const JsonNode& value)>& visit) const;
    // Visits the elements of an array in order; nothing for another type (reported).
    void forEachElement(const std::function<void(const JsonNode& element)>& visit) const;
    // Appends every element that is a string (others are reported and skipped).
    void appendStrings(std::vector<std::string>& out) const;

    // Reports a problem at this value's place.
    void report(const std::string& what) const;
    void warn(const std::string& what) const;

private:
    friend class JsonDocument;
    JsonNode(const rapidjson::Value* value, const JsonDocument* document, std::string where);
    JsonNode child(const rapidjson::Value* value, const std::string& step) const;
    void reportType(const char* expected) const;
    // True when the value is present and passes the test; a present value that fails is reported.
    bool hasType(bool (rapidjson::Value::*is)() const, const char* expected) const;

    const rapidjson::Value* _value = nullptr;
    const JsonDocument* _document = nullptr;
    std::string _where;  // member path from the root, e.g. "ui/color/text"; "" for the root
};

// A parsed JSON file. Not copyable or movable: nodes point into it.
class JsonDocument {
public:
    // Deeper documents are refused; real content nests a handful of levels.
    static constexpr unsigned MAX_DEPTH = 64;
    // Values (members and elements, nested ones included) in one file: ours have a few thousand.
    static constexpr size_t MAX_ITEMS = 1 << 18;

    // Reads `path` through the engine's file utilities (search paths and resolution directories
    // apply) and parses it. A missing file, invalid JSON or too deep nesting gives an empty
    // document and one issue (for a missing file only when reportMissing is set).
    explicit JsonDocument(const std::string& path, bool reportMissing = true);
    // Parses text; `file` is the name used in reports.
    JsonDocument(const std::string& file, const std::string& text);
    // Without it a literal text would pick the bool of the file constructor.
    JsonDocument(const std::string& file, const char* text) : JsonDocument(file, std::string(text)) {}
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    bool isValid() const { return _valid; }
    const std::string& file() const { return _file; }
    // The root value; absent when the document is not valid.
    JsonNode root() const;

private:
    void parse(const std::string& text);

    std::string _file;
    rapidjson::Document _document;
    bool _valid = false;
};
