/*
 * Loads sprite sheets and hands out their frames by name. Loading resolves the plist, parses it,
 * gets the texture from the texture cache and registers one frame per definition, with its aliases
 * pointing to the same object. A second map records which texture each loaded plist uses, keyed by
 * resolved path; removal relies on it to decide whether the texture and its frames can go.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <filesystem>

#include "assets/SpriteSheetParser.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* LOG_TAG = "sprite sheet";

// The texture sits beside the plist; without a name in the metadata it is the plist's own
// name with ".png". Made absolute so the texture cache does not search for it again.
std::string texturePathFor(const std::string& plistPath, const std::string& textureFileName) {
    // For "ui/hero.plist" without a texture name this gives "hero.png". The directory is cut off
    // first so that a dot in a folder name is not taken for the extension.
    std::string name = textureFileName;
    if (name.empty()) {
        std::string file = plistPath.substr(FileUtils::directoryOf(plistPath).size());
        size_t dot = file.rfind('.');
        name = (dot == std::string::npos ? file : file.substr(0, dot)) + ".png";
    }
    std::error_code error;
    auto path = std::filesystem::absolute(FileUtils::directoryOf(plistPath) + name, error);
    return error ? FileUtils::directoryOf(plistPath) + name : path.lexically_normal().string();
}

// A rotated frame occupies its height by its width in the atlas.
bool fitsTexture(const SheetFrameDefinition& frame, const Texture& texture) {
    // The rectangle holds the unrotated size: a rotated 100 by 40 frame covers 40 by 100 atlas
    // pixels, and that is the area to test.
    float width = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    float height = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    return frame.rect.origin.x >= 0 && frame.rect.origin.y >= 0 &&
           frame.rect.origin.x + width <= static_cast<float>(texture.getPixelsWide()) &&
           frame.rect.origin.y + height <= static_cast<float>(texture.getPixelsHigh());
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, std::string* error) {
    // Reports a failure to both the log and the optional error string. Its uses all come before
    // the first frame is added, so a refused sheet leaves the frame maps untouched.
    const auto refuse = [&](const std::string& reason) {
        log(LOG_TAG, reason);
        if (error != nullptr) *error = reason;
        return false;
    };
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    // Stands as the reason when the lookup finds nothing, since readText is not called then.
    std::string why = "not found";
    auto text = path.empty() ? std::nullopt : FileUtils::readText(path, FileUtils::MAX_FILE_BYTES, &why);
    if (!text) return refuse(plist + ": " + why);
    std::string fault;
    auto sheet = parseSpriteSheet(*text, fault);
    if (!sheet) return refuse(path + ": " + fault);
    std::string texturePath = texturePathFor(path, sheet->textureFileName);
    Texture* texture = TextureCache::getInstance().addImage(texturePath);
    if (!texture) return refuse(path + ": texture '" + texturePath + "' cannot be loaded");
    for (const auto& definition : sheet->frames) {
        // One broken frame is refused on its own; the rest of the sheet stays usable.
        if (!fitsTexture(definition, *texture)) {
            log(LOG_TAG, path + ": frame '" + definition.name + "' lies outside its texture; skipped");
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, definition.rect, definition.rotated,
                                                 definition.offset, definition.originalSize);
        // A name that is already registered is replaced, so the sheet loaded last wins.
        addSpriteFrame(frame, definition.name);
        for (const auto& alias : definition.aliases) addSpriteFrame(frame, alias);
    }
    // Recorded even if some frames were skipped. Keyed by the resolved path, so different
    // spellings that resolve to the same string share one entry.
    _loadedFiles[path] = texture;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    // If the file can no longer be found, the argument itself serves as the key, which matches
    // when the caller passes the resolved path.
    return _loadedFiles.count(path.empty() ? plist : path) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    _frames.clear();
    _loadedFiles.clear();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(plist);
    const auto found = _loadedFiles.find(path.empty() ? plist : path);
    if (found == _loadedFiles.end()) return;
    // The copy keeps the texture alive after its map entry is erased, as it is still compared and
    // passed on below.
    const RefPtr<Texture> texture = found->second;
    _loadedFiles.erase(found);
    // Frames do not record their sheet, only their texture. While another loaded sheet uses the
    // same texture, nothing more is removed, and the frames of both sheets stay.
    for (const auto& [file, other] : _loadedFiles)
        if (other == texture) return;
    // Goes by texture, so frames added by hand through addSpriteFrame go too if they use it.
    std::erase_if(_frames,
                  [&texture](const auto& entry) { return entry.second->getTexture() == texture.get(); });
    TextureCache::getInstance().removeTexture(texture.get());
}

}  // namespace engine
