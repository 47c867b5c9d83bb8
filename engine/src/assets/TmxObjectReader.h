#pragma once

#include <string>

#include "assets/TmxMap.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// The <properties> of an element into `properties`. Typed properties keep their text; a
// multi-line string is the element's text instead of its value. False, with `error`, beyond
// TmxLimits::MAX_PROPERTIES properties or a value beyond TmxLimits::MAX_TEXT_BYTES.
bool readTmxProperties(const tinyxml2::XMLElement& owner, ValueMap& properties, std::string& error);

// Reads one <object> of an object group with its shape and properties. False, with `error`,
// when a number or a point list is malformed or beyond the limits of TmxLimits.
bool readTmxObject(const tinyxml2::XMLElement& element, TmxObject& object, std::string& error);

}  // namespace engine
