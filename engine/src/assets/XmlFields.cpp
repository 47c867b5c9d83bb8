/*
 * Reads XML attributes as typed values and records the first fault in a string owned by the
 * caller. Several XmlFields can share that string, so a fault found through one makes ok() false
 * for all of them. Reads after a fault still parse their own attribute; only the recording of
 * further faults stops.
 */
#include "assets/XmlFields.h"

#include <tinyxml2.h>

#include "assets/StrictNumber.h"

namespace engine {

bool parseXmlDocument(tinyxml2::XMLDocument& document, std::string_view xml, std::string& error) {
    if (document.Parse(xml.data(), xml.size()) == tinyxml2::XML_SUCCESS) return true;
    error = std::string("malformed XML (") + document.ErrorName() + " at line " +
            std::to_string(document.ErrorLineNum()) + ")";
    return false;
}

// Only references are kept, so the element and the string must outlive this object.
XmlFields::XmlFields(const tinyxml2::XMLElement& element, std::string& error)
    : _element(element), _error(error) {}

bool XmlFields::has(const char* name) const { return _element.Attribute(name) != nullptr; }

std::string XmlFields::text(const char* name, const char* fallback) const {
    const char* value = _element.Attribute(name);
    return value ? value : fallback;
}

void XmlFields::fail(const char* name, const char* what) {
    if (!_error.empty()) return;
    std::string value = text(name);
    if (value.size() > 40) value = value.substr(0, 40) + "...";
    _error =
        "<" + std::string(_element.Name()) + "> " + name + (has(name) ? "='" + value + "' " : " ") + what;
}

int XmlFields::integer(const char* name, int fallback, int min, int max) {
    if (!has(name)) return fallback;
    auto value = parseStrictInt(text(name));
    if (!value) {
        fail(name, "is not a whole number");
        return fallback;
    }
    if (*value < min || *value > max) {
        // The temporary string behind c_str() lives until the call to fail returns.
        fail(name, ("is outside " + std::to_string(min) + ".." + std::to_string(max)).c_str());
        return fallback;
    }
    return *value;
}

int XmlFields::required(const char* name, int min, int max) {
    // After this fault, integer finds the attribute absent and returns min, so the caller still
    // gets a value within range.
    if (!has(name)) fail(name, "is missing");
    return integer(name, min, min, max);
}

float XmlFields::real(const char* name, float fallback) {
    if (!has(name)) return fallback;
    auto value = parseStrictFloat(text(name));
    if (!value) fail(name, "is not a number");
    return value.value_or(fallback);
}

bool XmlFields::flag(const char* name, bool fallback) {
    if (!has(name)) return fallback;
    std::string value = text(name);
    if (value != "0" && value != "1") fail(name, "is not 0 or 1");
    // Anything but "0" and "1" gives the fallback: "2" with a fallback of true returns true,
    // besides the recorded error.
    return value == "1" || (value != "0" && fallback);
}

}  // namespace engine
