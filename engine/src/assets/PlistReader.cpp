/*
 * Turns the XML text of a property list into a tree of PlistValue. parsePlist checks the root and
 * hands its first child to readValue, which picks a reader by element name; the dictionary and
 * array readers call readValue again for their contents. One counter and one error string are
 * passed by reference through the whole recursion, and the first failure unwinds it with nullopt,
 * so no partial tree gets out.
 */
#include "assets/PlistReader.h"

#include <tinyxml2.h>

#include "assets/XmlFields.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Values read so far in the whole list.
struct Count {
    size_t values = 0;
};

std::optional<PlistValue> readValue(const XMLElement& element, std::string& error, Count& count);

std::optional<PlistValue> readDict(const XMLElement& element, std::string& error, Count& count) {
    PlistValue dict;
    dict.kind = PlistValue::Kind::Dict;
    // Keys and values are siblings in the XML, so each round consumes two elements: the body moves
    // key on to the value and the loop header then steps to the next key.
    for (const XMLElement* key = element.FirstChildElement(); key; key = key->NextSiblingElement()) {
        if (std::string_view(key->Name()) != "key") {
            error = "expected <key> in <dict>, found <" + std::string(key->Name()) + ">";
            return std::nullopt;
        }
        const XMLElement* valueElement = key->NextSiblingElement();
        const char* name = key->GetText();
        // An empty <key/> has no text, so GetText gives null; it is read as an empty name here and
        // below.
        if (!valueElement) {
            error = "key '" + std::string(name ? name : "") + "' has no value";
            return std::nullopt;
        }
        auto value = readValue(*valueElement, error, count);
        if (!value) return std::nullopt;
        // Both lists grow together, after the value has been read, so that keys[i] and children[i]
        // stay a pair.
        dict.keys.emplace_back(name ? name : "");
        dict.children.push_back(std::move(*value));
        key = valueElement;
    }
    return dict;
}

std::optional<PlistValue> readArray(const XMLElement& element, std::string& error, Count& count) {
    PlistValue array;
    array.kind = PlistValue::Kind::Array;
    for (const XMLElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
        auto value = readValue(*item, error, count);
        if (!value) return std::nullopt;
        array.children.push_back(std::move(*value));
    }
    return array;
}

PlistValue scalar(PlistValue::Kind kind, const XMLElement& element) {
    PlistValue value;
    value.kind = kind;
    const char* text = element.GetText();
    // An empty element such as <string/> has null text, which must not be assigned to a
    // std::string.
    value.text = text ? text : "";
    return value;
}

std::optional<PlistValue> readValue(const XMLElement& element, std::string& error, Count& count) {
    // Counted before descending, so containers count as well as their contents and the limit
    // covers the whole list, not each level.
    if (++count.values > MAX_PLIST_VALUES) {
        error = "more than " + std::to_string(MAX_PLIST_VALUES) + " values";
        return std::nullopt;
    }
    std::string_view name = element.Name();
    if (name == "dict") return readDict(element, error, count);
    if (name == "array") return readArray(element, error, count);
    // Dates and data are kept as plain text; data is not decoded from base64 here.
    if (name == "string" || name == "date" || name == "data")
        return scalar(PlistValue::Kind::String, element);
    if (name == "integer") return scalar(PlistValue::Kind::Integer, element);
    if (name == "real") return scalar(PlistValue::Kind::Real, element);
    if (name == "true" || name == "false") {
        PlistValue value;
        value.kind = PlistValue::Kind::Boolean;
        value.boolean = name == "true";
        return value;
    }
    error = "unknown element <" + std::string(name) + ">";
    return std::nullopt;
}

}  // namespace

const PlistValue* PlistValue::find(std::string_view key) const {
    // Runs backwards so that a repeated key gives its last value. The test comes before the
    // decrement, which lets an unsigned index stop at 0. Values other than dictionaries have no
    // keys and give null.
    for (size_t i = keys.size(); i-- > 0;) {
        if (keys[i] == key) return &children[i];
    }
    return nullptr;
}

std::optional<PlistValue> parsePlist(std::string_view xml, std::string& error) {
    tinyxml2::XMLDocument document;
    if (!parseXmlDocument(document, xml, error)) return std::nullopt;
    const XMLElement* root = document.RootElement();
    if (!root || std::string_view(root->Name()) != "plist" || !root->FirstChildElement()) {
        error = "not a property list (no <plist> root with a value)";
        return std::nullopt;
    }
    Count count;
    return readValue(*root->FirstChildElement(), error, count);
}

}  // namespace engine
