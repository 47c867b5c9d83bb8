#pragma once

#include <string>

#include "assets/TmxMap.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {

// The <properties> of an element. Typed properties keep their text; a multi-line string is the
// element's text instead of its value.
ValueMap readTmxProperties(const tinyxml2::XMLElement& owner);

// Reads one <object> of an object group with its shape and properties. False, with `error`,
// when a number or a point list is malformed.
bool readTmxObject(const tinyxml2::XMLElement& element, TmxObject& object, std::string& error);

}  // namespace engine
