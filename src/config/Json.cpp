/*
 * Parses JSON text into a rapidjson tree under limits on depth and number of values, and hands out
 * nodes for reading it. Parser events pass through a limiting handler into the document; when
 * parsing fails, the tree is emptied, one issue is reported and root() gives an absent node. A
 * node holds pointers to its value and document plus a path such as "ui/color/text" for reports,
 * so it must not outlive the document. Typed reads of an absent node quietly yield nothing, while
 * a wrong type is reported on each read.
 */
#include "config/Json.h"

#include <algorithm>

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include "config/ContentIssues.h"
#include "engine/assets/FileUtils.h"

namespace {

// Iterative parsing keeps nesting off the call stack; encoding validation turns malformed UTF-8
// into a parse error.
constexpr unsigned PARSE_FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// Forwards the parser's events to the document and stops once nesting goes too deep or the
// values become too many.
struct DepthLimitedHandler {
    rapidjson::Document& document;
    unsigned depth = 0;
    size_t items = 0;
    // These two flags tell parse() which limit was hit, since the reader itself only knows that a
    // handler stopped it.
    bool tooDeep = false;
    bool tooMany = false;

    bool Null() { return item() && document.Null(); }
    bool Bool(bool b) { return item() && document.Bool(b); }
    bool Int(int i) { return item() && document.Int(i); }
    bool Uint(unsigned u) { return item() && document.Uint(u); }
    bool Int64(int64_t i) { return item() && document.Int64(i); }
    bool Uint64(uint64_t u) { return item() && document.Uint64(u); }
    bool Double(double d) { return item() && document.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) {
        return item() && document.RawNumber(s, n, copy);
    }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return item() && document.String(s, n, copy); }
    // Keys are not counted, because the value that follows is counted by its own event.
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return document.Key(s, n, copy); }
    bool StartObject() { return item() && enter() && document.StartObject(); }
    bool EndObject(rapidjson::SizeType n) { return leave() && document.EndObject(n); }
    bool StartArray() { return item() && enter() && document.StartArray(); }
    bool EndArray(rapidjson::SizeType n) { return leave() && document.EndArray(n); }

    // Counts one value and returns false on the first beyond MAX_ITEMS, which stops the reader.
    // Containers count too: [1, [2]] is four items.
    bool item() {
        tooMany = ++items > JsonDocument::MAX_ITEMS;
        return !tooMany;
    }
    // Exactly MAX_DEPTH levels pass and the next opening bracket fails. leave() takes the level
    // back, so siblings do not add up: [[], []] reaches depth 2.
    bool enter() {
        tooDeep = ++depth > JsonDocument::MAX_DEPTH;
        return !tooDeep;
    }
    bool leave() {
        --depth;
        return true;
    }
};

int lineOfOffset(const std::string& text, size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

// reportMissing silences only the "file not found" case; a file that is found but cannot be read
// is reported regardless.
JsonDocument::JsonDocument(const std::string& path, bool reportMissing) : _file(path) {
    auto& files = engine::FileUtils::getInstance();
    std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        if (reportMissing) reportContentIssue(IssueSeverityEnum::Error, _file, "", "file not found");
        return;
    }
    std::string why;
    std::optional<std::string> text =
        engine::FileUtils::readText(fullPath, engine::FileUtils::MAX_FILE_BYTES, &why);
    if (!text) {
        reportContentIssue(IssueSeverityEnum::Error, _file, "", "cannot be read: " + why);
        return;
    }
    parse(*text);
}

JsonDocument::JsonDocument(const std::string& file, const std::string& text) : _file(file) { parse(text); }

void JsonDocument::parse(const std::string& text) {
    rapidjson::Reader reader;
    rapidjson::StringStream stream(text.c_str());
    DepthLimitedHandler handler{_document};
    rapidjson::ParseResult result;
    // Populate takes over the finished root only when this returns true. Parsing through the
    // handler, not with the document's own Parse, is what applies the limits.
    auto generate = [&](rapidjson::Document&) {
        result = reader.Parse<PARSE_FLAGS>(stream, handler);
        return !result.IsError();
    };
    _document.Populate(generate);
    // The stream ends at the first NUL, so "{}" followed by a NUL and more text would parse
    // without error; comparing the lengths catches that.
    if (!result.IsError() && text.size() == std::char_traits<char>::length(text.c_str())) {
        _valid = true;
        return;
    }
    _document.SetNull();
    std::string where = "line " + std::to_string(lineOfOffset(text, result.Offset()));
    // The limits are tested first because a stop by the handler also sets a parse error, whose
    // general text would not name the limit.
    if (handler.tooDeep) {
        reportContentIssue(IssueSeverityEnum::Error, _file, where,
                           "nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
    } else if (handler.tooMany) {
        reportContentIssue(IssueSeverityEnum::Error, _file, where,
                           "more than " + std::to_string(MAX_ITEMS) + " values");
    } else if (result.IsError()) {
        reportContentIssue(IssueSeverityEnum::Error, _file, where,
                           std::string("not valid JSON: ") + rapidjson::GetParseError_En(result.Code()));
    } else {
        reportContentIssue(IssueSeverityEnum::Error, _file, "", "not valid JSON: contains a NUL byte");
    }
}

JsonNode JsonDocument::root() const { return _valid ? JsonNode(&_document, this, "") : JsonNode(); }

JsonNode::JsonNode(const rapidjson::Value* value, const JsonDocument* document, std::string where)
    : _value(value), _document(document), _where(std::move(where)) {}

const std::string& JsonNode::file() const {
    static const std::string none;
    return _document ? _document->file() : none;
}

// The root's path is empty, so its members get no leading slash: "ui", then "ui/color".
JsonNode JsonNode::child(const rapidjson::Value* value, const std::string& step) const {
    return JsonNode(value, _document, _where.empty() ? step : _where + "/" + step);
}

// Gives an absent node, without a report, if this is no object or lacks the name. Of a repeated
// name the first is found, whereas forEachMember visits each.
JsonNode JsonNode::member(const std::string& name) const {
    if (!_value || !_value->IsObject()) return {};
    auto found =
        _value->FindMember(rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size())));
    if (found == _value->MemberEnd()) return {};
    return child(&found->value, name);
}

void JsonNode::report(const std::string& what) const {
    reportContentIssue(IssueSeverityEnum::Error, file(), _where.empty() ? "(root)" : _where, what);
}

void JsonNode::warn(const std::string& what) const {
    reportContentIssue(IssueSeverityEnum::Warning, file(), _where.empty() ? "(root)" : _where, what);
}

void JsonNode::reportType(const char* expected) const { report(std::string("expected ") + expected); }

// An absent value fails silently, which lets optional members fall back without noise. An explicit
// null is a value and is reported as a wrong type.
bool JsonNode::hasType(bool (rapidjson::Value::*is)() const, const char* expected) const {
    if (!_value) return false;
    if (!(_value->*is)()) reportType(expected);
    return (_value->*is)();
}

std::optional<std::string> JsonNode::asString() const {
    if (!hasType(&rapidjson::Value::IsString, "a string")) return std::nullopt;
    return std::string(_value->GetString(), _value->GetStringLength());
}

// Only whole numbers written as such and fitting 32 bits pass: 3.0 and 2147483648 are reported and
// yield nothing.
std::optional<int> JsonNode::asInt() const {
    if (!hasType(&rapidjson::Value::IsInt, "a 32-bit integer")) return std::nullopt;
    return _value->GetInt();
}

std::optional<double> JsonNode::asNumber() const {
    if (!hasType(&rapidjson::Value::IsNumber, "a number")) return std::nullopt;
    return _value->GetDouble();
}

std::optional<bool> JsonNode::asBool() const {
    if (!hasType(&rapidjson::Value::IsBool, "true or false")) return std::nullopt;
    return _value->GetBool();
}

// The fallback covers both an absent member and one of the wrong type; only the second is
// reported. The other getters work alike.
std::string JsonNode::getString(const std::string& name, const std::string& fallback) const {
    return member(name).asString().value_or(fallback);
}

int JsonNode::getInt(const std::string& name, int fallback) const {
    return member(name).asInt().value_or(fallback);
}

double JsonNode::getNumber(const std::string& name, double fallback) const {
    return member(name).asNumber().value_or(fallback);
}

bool JsonNode::getBool(const std::string& name, bool fallback) const {
    return member(name).asBool().value_or(fallback);
}

bool JsonNode::expectObject() const { return hasType(&rapidjson::Value::IsObject, "an object"); }

bool JsonNode::expectArray() const { return hasType(&rapidjson::Value::IsArray, "an array"); }

bool JsonNode::require(const std::string& name) const {
    if (member(name).exists()) return true;
    report("missing required member \"" + name + "\"");
    return false;
}

// Either failure is reported once: require() covers a missing member, asString() a wrong type.
std::optional<std::string> JsonNode::requireString(const std::string& name) const {
    if (!require(name)) return std::nullopt;
    return member(name).asString();
}

void JsonNode::forEachMember(const std::function<void(const std::string&, const JsonNode&)>& visit) const {
    if (!expectObject()) return;
    for (auto it = _value->MemberBegin(); it != _value->MemberEnd(); ++it) {
        std::string name(it->name.GetString(), it->name.GetStringLength());
        visit(name, child(&it->value, name));
    }
}

// Elements are named by index from 0, so the third background is reported as
// "ui/mainscene/backgrounds[2]".
void JsonNode::forEachElement(const std::function<void(const JsonNode&)>& visit) const {
    if (!expectArray()) return;
    for (rapidjson::SizeType i = 0; i < _value->Size(); ++i) {
        visit(JsonNode(&(*_value)[i], _document, _where + "[" + std::to_string(i) + "]"));
    }
}

// Keeps what out already holds. Elements that are no strings are reported and left out: ["a", 1,
// "b"] appends "a" and "b".
void JsonNode::appendStrings(std::vector<std::string>& out) const {
    forEachElement([&](const JsonNode& element) {
        if (auto text = element.asString()) out.push_back(*text);
    });
}
