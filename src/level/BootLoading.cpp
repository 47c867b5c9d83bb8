#include "level/BootLoading.h"

#include "audio/AudioPlayer.h"
#include "config/GameConfig.h"
#include "engine/assets/SpriteFrameCache.h"
#include "objects/Prototypes.h"
#include "progress/Gamedata.h"

const std::vector<std::string>& bootSheets() {
    static const std::vector<std::string> sheets = {"sprite.plist", "characters.plist", "world1.plist",
                                                    "bg1.plist"};
    return sheets;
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
