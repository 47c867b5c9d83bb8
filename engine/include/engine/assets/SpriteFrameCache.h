#pragma once

#include <map>
#include <string>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Named frames from plist sprite sheets (data formats 0 to 3).
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads a sheet found through FileUtils; its texture is the metadata's file name (or the
    // plist's name with .png) beside the plist. False, with one log line (also given in `error`
    // when there is one), when it cannot be read. A frame lying outside the texture is skipped
    // with a log line; aliases name the same frame; a frame name loaded again (from any sheet) is
    // replaced.
    bool addSpriteFramesWithFile(const std::string& plist, std::string* error = nullptr);
    // Whether the file the name resolves to now has been loaded.
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return getSpriteFrameByName(name) != nullptr; }
    void removeSpriteFrames();
    // Forgets the sheet: its frames and its texture, so that their memory goes once the sprites
    // drawing from them are gone. While another loaded sheet shares the texture, all of it stays.
    // Unknown sheets are ignored.
    void removeSpriteFramesFromFile(const std::string& plist);

private:
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    std::map<std::string, RefPtr<Texture>> _loadedFiles;  // path -> its texture
};

}  // namespace engine
