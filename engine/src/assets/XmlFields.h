#pragma once

#include <string>

#include <string_view>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

namespace engine {

// Parses text of a known length (tinyxml2 bounds the element depth). False, with `error` naming
// the fault and its line, when the text is not well-formed XML.
bool parseXmlDocument(tinyxml2::XMLDocument& document, std::string_view xml, std::string& error);

// Typed, strictly parsed attributes of one XML element. The first bad or missing attribute is
// kept as the error ("<layer> width='12abc' is not a whole number"); later reads then return
// their fallbacks, so a parser can read a whole element and check ok() once.
class XmlFields {
public:
    XmlFields(const tinyxml2::XMLElement& element, std::string& error);

    bool has(const char* name) const;
    std::string text(const char* name, const char* fallback = "") const;
    // An absent optional attribute gives the fallback; a present one must be a number within
    // [min, max].
    int integer(const char* name, int fallback, int min, int max);
    int required(const char* name, int min, int max);
    float real(const char* name, float fallback);
    bool flag(const char* name, bool fallback);  // "0" / "1"
    bool ok() const { return _error.empty(); }

private:
    void fail(const char* name, const char* what);
    const tinyxml2::XMLElement& _element;
    std::string& _error;
};

}  // namespace engine
