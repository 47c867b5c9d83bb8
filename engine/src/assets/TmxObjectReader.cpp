/*
 * Turns the XML of one map object, and the property list of any element, into the plain structs of
 * the map. The readers share one `error` string: the first step to fail fills it and the later
 * steps are skipped while it holds text. It must therefore be empty on entry to readTmxObject(),
 * whose result is simply whether it still is.
 */
#include "assets/TmxObjectReader.h"

#include <tinyxml2.h>

#include "assets/StrictNumber.h"
#include "assets/TmxParser.h"
#include "assets/XmlFields.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// "x,y x,y ..." relative to the object's position.
bool readPoints(std::string_view text, std::vector<Vec2>& points) {
    size_t start = 0;
    while (start < text.size()) {
        // Without a further blank find() gives npos, which min() turns into the end of the text.
        size_t end = std::min(text.find(' ', start), text.size());
        std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        // Blanks in a row, or at either end, give empty pairs that are skipped.
        if (pair.empty()) continue;
        // Tested before adding, so a list that is too long stops at exactly MAX_POINTS, which
        // readShape() uses to word its message.
        if (points.size() == TmxLimits::MAX_POINTS) return false;
        size_t comma = pair.find(',');
        if (comma == std::string_view::npos) return false;
        auto x = parseStrictFloat(pair.substr(0, comma));
        // A second comma ends up in this part and fails the strict parse, so "1,2,3" is refused.
        auto y = parseStrictFloat(pair.substr(comma + 1));
        if (!x || !y) return false;
        points.emplace_back(*x, *y);
    }
    return !points.empty();
}

// The shape is told by which child element is present. With none of them the object stays a
// rectangle, the default.
bool readShape(const XMLElement& element, TmxObject& object, std::string& error) {
    const XMLElement* polygon = element.FirstChildElement("polygon");
    const XMLElement* polyline = element.FirstChildElement("polyline");
    if (element.FirstChildElement("point"))
        object.shape = TmxShape::Point;
    else if (element.FirstChildElement("ellipse"))
        object.shape = TmxShape::Ellipse;
    else if (element.FirstChildElement("text"))
        object.shape = TmxShape::Text;
    else if (polygon)
        object.shape = TmxShape::Polygon;
    else if (polyline)
        object.shape = TmxShape::Polyline;
    const XMLElement* line = polygon ? polygon : polyline;
    if (!line) return true;
    // A missing attribute is read as an empty list, which readPoints() refuses.
    const char* points = line->Attribute("points");
    if (readPoints(points ? points : "", object.points)) return true;
    error = "<" + std::string(line->Name()) + "> points are not pairs of numbers" +
            (object.points.size() == TmxLimits::MAX_POINTS
                 ? " (or more than " + std::to_string(TmxLimits::MAX_POINTS) + " of them)"
                 : "");
    return false;
}

}  // namespace

bool readTmxProperties(const XMLElement& owner, ValueMap& properties, std::string& error) {
    const XMLElement* list = owner.FirstChildElement("properties");
    if (!list) return true;
    for (const XMLElement* p = list->FirstChildElement("property"); p;
         p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        const char* value = p->Attribute("value");
        const char* text = p->GetText();
        if (!name) continue;
        const std::string_view content = value ? value : (text ? text : "");
        if (content.size() > TmxLimits::MAX_TEXT_BYTES) {
            error = "property '" + std::string(name) + "' is longer than " +
                    std::to_string(TmxLimits::MAX_TEXT_BYTES) + " bytes";
            return false;
        }
        // A repeated name overwrites the earlier value and counts once towards the limit.
        properties[name] = std::string(content);
        if (properties.size() > TmxLimits::MAX_PROPERTIES) {
            error = "more than " + std::to_string(TmxLimits::MAX_PROPERTIES) + " properties";
            return false;
        }
    }
    return true;
}

bool readTmxObject(const XMLElement& element, TmxObject& object, std::string& error) {
    XmlFields fields(element, error);
    object.id = fields.text("id");
    object.name = fields.text("name");
    // Tiled 1.9 renamed "type" to "class".
    object.type = fields.has("type") ? fields.text("type") : fields.text("class");
    object.x = fields.real("x", 0);
    object.y = fields.real("y", 0);
    object.width = fields.real("width", 0);
    object.height = fields.real("height", 0);
    object.rotation = fields.real("rotation", 0);
    if (fields.ok() && fields.has("gid")) {
        // Unsigned 32 bits are needed for the flip flags: tile 1 flipped horizontally is
        // 2147483649, beyond an int.
        object.gid = parseStrictUInt32(fields.text("gid"));
        if (!object.gid) error = "<object> gid='" + fields.text("gid") + "' is not a tile id";
    }
    // The results of these calls can be dropped because a failure always leaves text in `error`.
    if (error.empty()) readShape(element, object, error);
    if (error.empty()) readTmxProperties(element, object.properties, error);
    if (!error.empty()) error = "object " + object.id + ": " + error;
    return error.empty();
}

}  // namespace engine
