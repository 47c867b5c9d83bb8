/*
 * Reads plist sprite sheets of four data formats into one common frame description.
 * parseSpriteSheet gets the value tree from parsePlist, reads the metadata first because the
 * format decides which keys a frame has, then runs readFrame on each entry of the "frames"
 * dictionary. A FrameReader does not stop at a bad field: it returns a zero value and notes the
 * key, and parseSpriteSheet checks that note after each frame. One bad frame refuses the whole
 * sheet.
 */
#include "assets/SpriteSheetParser.h"

#include <cmath>

#include "assets/PlistReader.h"
#include "assets/StrictNumber.h"

namespace engine {

namespace {

// Strips one pair of braces (with blanks around them) from a "{...}" string.
std::optional<std::string_view> unbrace(std::string_view text) {
    text = trimBlanks(text);
    // The length test keeps a lone "{" or "}" out, which would make the substr length wrap around.
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return std::nullopt;
    return text.substr(1, text.size() - 2);
}

// The value of a key as text: strings, integers and reals alike.
std::optional<std::string_view> textOf(const PlistValue& dict, std::string_view key) {
    // A missing key and a value of the wrong kind both give nullopt; callers that must tell them
    // apart ask find again.
    const PlistValue* value = dict.find(key);
    if (!value || value->kind == PlistValue::Kind::Dict || value->kind == PlistValue::Kind::Array ||
        value->kind == PlistValue::Kind::Boolean)
        return std::nullopt;
    return std::string_view(value->text);
}

// Reads one frame's fields; each reader reports the first key it cannot use.
class FrameReader {
public:
    // Keeps references, so the dictionary and the string must outlive the reader. The string has
    // to start empty, since empty means that nothing has failed.
    FrameReader(const PlistValue& dict, std::string& missingKey) : _dict(dict), _missingKey(missingKey) {}

    float number(std::string_view key, bool required = true) {
        auto text = textOf(_dict, key);
        auto value = text ? parseStrictFloat(trimBlanks(*text)) : std::nullopt;
        // An optional key may be absent, which reads as 0, but if it is present it must parse: a
        // malformed "offsetX" fails the frame just as a malformed "x" does.
        if (!value && (required || _dict.find(key))) fail(key);
        return value.value_or(0);
    }
    Vec2 point(std::string_view key, bool required = true) {
        auto text = textOf(_dict, key);
        auto value = text ? parsePlistPoint(*text) : std::nullopt;
        if (!value && (required || _dict.find(key))) fail(key);
        return value.value_or(Vec2::ZERO);
    }
    Rect rect(std::string_view key) {
        auto text = textOf(_dict, key);
        auto value = text ? parsePlistRect(*text) : std::nullopt;
        if (!value) fail(key);
        return value.value_or(Rect::ZERO);
    }
    bool flag(std::string_view key) {
        const PlistValue* value = _dict.find(key);
        // Absent means false; a present value must be <true/> or <false/>, so text such as "true"
        // in a <string> is refused.
        if (value && value->kind != PlistValue::Kind::Boolean) fail(key);
        return value && value->boolean;
    }
    std::vector<std::string> strings(std::string_view key) {
        std::vector<std::string> result;
        const PlistValue* value = _dict.find(key);
        if (!value) return result;
        if (value->kind != PlistValue::Kind::Array) fail(key);
        for (const auto& item : value->children) {
            // Items that are not strings are dropped without failing the frame.
            if (item.kind == PlistValue::Kind::String) result.push_back(item.text);
        }
        return result;
    }

private:
    void fail(std::string_view key) {
        // The first failure is kept and later ones are ignored, so the error message names a
        // single key.
        if (_missingKey.empty()) _missingKey = key;
    }
    const PlistValue& _dict;
    std::string& _missingKey;
};

// Drops the sign, so a source size written as {-64,32} reads as 64 by 32.
Size absoluteSize(float width, float height) { return {std::fabs(width), std::fabs(height)}; }

SheetFrameDefinition readFrame(int format, FrameReader& in) {
    SheetFrameDefinition frame;
    // Format 0 has a separate number for each field and no rotation; the later formats pack points
    // and rectangles into brace strings.
    if (format == 0) {
        frame.rect = Rect(in.number("x"), in.number("y"), in.number("width"), in.number("height"));
        frame.offset = Vec2(in.number("offsetX", false), in.number("offsetY", false));
        frame.originalSize =
            absoluteSize(in.number("originalWidth", false), in.number("originalHeight", false));
    } else if (format == 1 || format == 2) {
        frame.rect = in.rect("frame");
        frame.offset = in.point("offset", false);
        Vec2 source = in.point("sourceSize", false);
        frame.originalSize = absoluteSize(source.x, source.y);
        // Format 1 does not look at "rotated" at all, so a value there can neither turn the frame
        // nor fail it.
        frame.rotated = format == 2 && in.flag("rotated");
    } else {
        // The texture rect's origin holds; its size is the sprite size.
        Rect texture = in.rect("textureRect");
        Vec2 size = in.point("spriteSize");
        frame.rect = Rect(texture.origin, Size(size.x, size.y));
        frame.offset = in.point("spriteOffset", false);
        Vec2 source = in.point("spriteSourceSize", false);
        frame.originalSize = absoluteSize(source.x, source.y);
        frame.rotated = in.flag("textureRotated");
        frame.aliases = in.strings("aliases");
    }
    // Both sides zero means that the sheet gave no source size, so the frame counts as untrimmed.
    if (frame.originalSize == Size::ZERO) frame.originalSize = frame.rect.size;
    return frame;
}

bool readMetadata(const PlistValue& root, SheetDefinition& sheet, std::string& error) {
    const PlistValue* metadata = root.find("metadata");
    if (!metadata) return true;  // old sheets have none: format 0
    if (metadata->kind != PlistValue::Kind::Dict) {
        error = "metadata is not a dictionary";
        return false;
    }
    // Without a usable "format" text the default of 0 stays.
    if (auto format = textOf(*metadata, "format")) {
        auto value = parseStrictInt(trimBlanks(*format));
        if (!value || *value < 0 || *value > 3) {
            error = "unsupported format '" + std::string(*format) + "' (0 to 3 are known)";
            return false;
        }
        sheet.format = *value;
    }
    // The real name is the file on disk when a packer writes both.
    for (const char* key : {"realTextureFileName", "textureFileName"}) {
        auto name = textOf(*metadata, key);
        // Takes a name only while none is set, so the order of the keys in the loop is their
        // precedence and an empty first name falls through to the second.
        if (name && !name->empty() && sheet.textureFileName.empty()) sheet.textureFileName = *name;
    }
    // The size is informative here: a malformed one leaves textureSize at its default instead of
    // refusing the sheet.
    if (auto size = textOf(*metadata, "size")) {
        auto value = parsePlistPoint(*size);
        if (value) sheet.textureSize = Size(value->x, value->y);
    }
    return true;
}

}  // namespace

std::optional<Vec2> parsePlistPoint(std::string_view text) {
    auto inner = unbrace(text);
    if (!inner) return std::nullopt;
    // Splits at the first comma. In "{1,2,3}" the second part is "2,3", which the strict number
    // parser refuses.
    size_t comma = inner->find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = parseStrictFloat(trimBlanks(inner->substr(0, comma)));
    auto y = parseStrictFloat(trimBlanks(inner->substr(comma + 1)));
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

std::optional<Rect> parsePlistRect(std::string_view text) {
    auto inner = unbrace(text);
    if (!inner) return std::nullopt;
    // For "{{2,3},{40,50}}" the inner text is "{2,3},{40,50}": split is 4 and comma is 5, so the
    // origin is parsed from "{2,3}" and the size from "{40,50}".
    size_t split = inner->find('}');
    if (split == std::string_view::npos) return std::nullopt;
    size_t comma = inner->find(',', split);
    if (comma == std::string_view::npos) return std::nullopt;
    auto origin = parsePlistPoint(inner->substr(0, split + 1));
    auto size = parsePlistPoint(inner->substr(comma + 1));
    // Between the inner "}" and the comma there may be blanks but nothing else, so
    // "{{2,3}x,{40,50}}" is malformed.
    if (!origin || !size || !trimBlanks(inner->substr(split + 1, comma - split - 1)).empty())
        return std::nullopt;
    return Rect(*origin, Size(size->x, size->y));
}

std::optional<SheetDefinition> parseSpriteSheet(std::string_view xml, std::string& error) {
    auto root = parsePlist(xml, error);
    if (!root) return std::nullopt;
    // A root that is not a dictionary ends in the same error as a missing "frames" entry.
    const PlistValue* frames = root->kind == PlistValue::Kind::Dict ? root->find("frames") : nullptr;
    if (!frames || frames->kind != PlistValue::Kind::Dict) {
        error = "no 'frames' dictionary";
        return std::nullopt;
    }
    SheetDefinition sheet;
    if (!readMetadata(*root, sheet, error)) return std::nullopt;
    for (size_t i = 0; i < frames->children.size(); ++i) {
        const PlistValue& dict = frames->children[i];
        // Fresh for each frame, as a leftover key would make the next frame fail.
        std::string badKey;
        FrameReader reader(dict, badKey);
        SheetFrameDefinition frame =
            dict.kind == PlistValue::Kind::Dict ? readFrame(sheet.format, reader) : SheetFrameDefinition();
        if (dict.kind != PlistValue::Kind::Dict) badKey = "(frame is not a dictionary)";
        // Tested only if the fields were read, because a failed field returns zero and would
        // otherwise hide the real key behind a size error.
        if (badKey.empty() && (frame.rect.size.width <= 0 || frame.rect.size.height <= 0))
            badKey = "(empty or negative size)";
        if (!badKey.empty()) {
            error = "frame '" + frames->keys[i] + "': missing or malformed " + badKey;
            return std::nullopt;
        }
        // keys[i] belongs to children[i]. A repeated frame name gives two entries in file order,
        // and the later one replaces the earlier in the frame cache.
        frame.name = frames->keys[i];
        sheet.frames.push_back(std::move(frame));
    }
    return sheet;
}

}  // namespace engine
