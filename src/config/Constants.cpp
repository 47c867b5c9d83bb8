#include "config/Constants.h"

#include "config/GameConfig.h"
#include "engine/platform/Director.h"

namespace {

Constants* instance = nullptr;

}  // namespace

Constants& Constants::getInstance() {
    if (instance == nullptr) instance = new Constants();
    return *instance;
}

void Constants::destroyInstance() {
    delete instance;
    instance = nullptr;
}

Constants::Constants()
    : font1(GameConfig::getInstance().getFont("font1")),
      buttonFont(GameConfig::getInstance().getFont("buttonfont")),
      titleFont(GameConfig::getInstance().getFont("titlefont")),
      hudFont(GameConfig::getInstance().getFont("hudfont")),
      subtitleFont(GameConfig::getInstance().getFont("subtitlefont")),
      hudMoneySprite(GameConfig::getInstance().getSprite("hud_money")),
      hudPowerSprite(GameConfig::getInstance().getSprite("hud_power")),
      hudEnemySprite(GameConfig::getInstance().getSprite("hud_enemy")),
      arrowShootSprite(GameConfig::getInstance().getSprite("arrow_shoot")),
      cloudSprite(GameConfig::getInstance().getSprite("cloud")),
      hitSprite(GameConfig::getInstance().getSprite("hit")),
      starSprite(GameConfig::getInstance().getSprite("star")),
      lockSprite(GameConfig::getInstance().getSprite("lock")),
      noise2Sprite(GameConfig::getInstance().getSprite("noise2")),
      arrowUpSprite(GameConfig::getInstance().getSprite("arrow_up")),
      settingsButtonSprite(GameConfig::getInstance().getSprite("settings_button")),
      playButtonSprite(GameConfig::getInstance().getSprite("play_button")),
      pauseButtonSprite(GameConfig::getInstance().getSprite("pause_button")),
      musicOnButtonSprite(GameConfig::getInstance().getSprite("music_on_button")),
      musicOffButtonSprite(GameConfig::getInstance().getSprite("music_off_button")),
      fxOnButtonSprite(GameConfig::getInstance().getSprite("fx_on_button")),
      fxOffButtonSprite(GameConfig::getInstance().getSprite("fx_off_button")) {}

void Constants::setTileSizeIdentifier(std::string identifier) {
    tileSizeIdentifier = std::move(identifier);
    folderWidth = 0;
}

// The width the unit is judged by. Once start-up has chosen an image folder it is that folder's
// design width: a screen wider than the folder's aspect (fixed height) must keep the folder's
// tile size, since its art is drawn for it; a 1024x600 screen with medium art got large units.
// The frame step asks for the unit many times per object, so the folder's entry is found once.
float Constants::unitReferenceWidth() {
    if (!tileSizeIdentifier.empty() && folderWidth <= 0) {
        for (const SpriteResolutionConfig& entry : GameConfig::getInstance().getSpriteResolutions())
            if (entry.name == tileSizeIdentifier) {
                folderWidth = entry.size.width;
                break;
            }
    }
    if (!tileSizeIdentifier.empty() && folderWidth > 0) return folderWidth;
    return engine::Director::getInstance().getVisibleSize().width;
}

int Constants::getOffset() {
    auto& director = engine::Director::getInstance();
    float scale = director.getContentScaleFactor();
    if (!(scale > 0)) scale = 1;  // a broken factor must not turn the unit into infinity
    Constants& constants = getInstance();
    if (constants.folderWidth > 0 && scale == constants.offsetScale) return constants.offset;
    float width = constants.unitReferenceWidth();
    int unit = width <= 480 ? smallTileUnit : width <= 960 ? mediumTileUnit : largeTileUnit;
    const int offset = static_cast<int>(static_cast<float>(unit) / scale);
    // Only a folder's width stays put; the visible width may change with the window.
    if (constants.folderWidth > 0) {
        constants.offset = offset;
        constants.offsetScale = scale;
    }
    return offset;
}
