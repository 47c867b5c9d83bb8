/*
 * Decides what the shared sprite frame cache holds and runs the boot loads in the order they need.
 * loadBootContent only adds the boot sheets. useWorldSheets swaps one world's sheets for another's
 * and removes only sheets that the catalogue names.
 */
#include "level/BootLoading.h"

#include <algorithm>

#include "audio/AudioPlayer.h"
#include "config/GameConfig.h"
#include "engine/assets/SpriteFrameCache.h"
#include "objects/Prototypes.h"
#include "progress/Gamedata.h"

const std::vector<std::string>& bootSheets() {
    static const std::vector<std::string> sheets = {"sprite.plist", "characters.plist", "bg1.plist"};
    return sheets;
}

void useWorldSheets(const std::vector<std::string>& sheets) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    GameConfig& config = GameConfig::getInstance();
    const auto wanted = [&sheets](const std::string& sheet) {
        return std::find(sheets.begin(), sheets.end(), sheet) != sheets.end();
    };
    // Old sheets go before new ones come, so two worlds' frames are not cached together. If world
    // 0 names a.plist and world 1 b.plist, passing {b.plist} removes a.plist; an empty list
    // removes both.
    for (int world = 0; world < config.getWorldCount(); ++world)
        for (const std::string& sheet : config.getSpriteSheets(world))
            if (!wanted(sheet)) frames.removeSpriteFramesFromFile(sheet);
    for (const std::string& sheet : sheets)
        if (!frames.isSpriteFramesWithFileLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
}

void loadBootContent() {
    // The sheets come first: the character readers look their frames up.
    for (const std::string& sheet : bootSheets()) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    GameConfig::getInstance().parseGameObjects();
    Prototypes::getInstance().catchUp();
    Gamedata::getInstance().loadData();
    AudioPlayer::preload();
}
