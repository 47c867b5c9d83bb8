#include "popups/GameOverPopup.h"

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progress/Gamedata.h"
#include "scenes/ButtonLook.h"
#include "scenes/SceneFlow.h"
#include "util/Utility.h"

namespace {

engine::Vec2 at(float fx, float fy) {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    return {fx * vs.width, fy * vs.height};
}

}  // namespace

GameOverPopup* GameOverPopup::create(LevelHandOver* scene, bool won, int world, int level) {
    return initialised(new GameOverPopup(scene, won, world, level));
}

GameOverPopup::GameOverPopup(LevelHandOver* scene, bool won, int world, int level)
    : Popup(scene, world, level) {
    setName(won ? "level won" : "level lost");
    addMenu();
    if (won) {
        showWin();
    } else {
        menu->addChild(Utility::addLabelButton(Localization::getLocalizedString("restart_button"),
                                               at(0.5f, 0.45f),
                                               [this](engine::Ref* sender) { restartGameCallback(sender); }));
        showGameoverPopup(Localization::getLocalizedString("level_failed"), "", world, level, true);
    }
    menu->addChild(
        Utility::addLabelButton(Localization::getLocalizedString("main_menu_button"), at(0.5f, 0.35f),
                                [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); }));
    enableKeyboardSelection(menu);
}

void GameOverPopup::showWin() {
    GameConfig& config = GameConfig::getInstance();
    const int lastWorld = config.getWorldCount() - 1;
    if (world == lastWorld && level == config.getLevelCountForWorld(world) - 1) {
        // The game is finished: nothing to unlock and nothing after it.
        showGameoverPopup(Localization::getLocalizedString("victory"),
                          Localization::getLocalizedString("last_level"), world, level, false);
        return;
    }
    if (!playerHasWonTheGame(world, level)) return;
    showGameoverPopup(Localization::getLocalizedString("victory"), "", world, level, true);
    menu->addChild(Utility::addLabelButton(Localization::getLocalizedString("next_button"), at(0.5f, 0.45f),
                                           [this](engine::Ref* sender) { nextLevelCallback(sender); }));
}

bool GameOverPopup::playerHasWonTheGame(int worldIndex, int levelIndex) {
    GameConfig& config = GameConfig::getInstance();
    // Looking a world up adds it to the catalogue, so an index outside it is refused first.
    if (worldIndex < 0 || worldIndex + 1 > config.getWorldCount() || levelIndex < 0) return false;
    const int levelCount = config.getLevelCountForWorld(worldIndex);
    if (levelIndex < levelCount - 1) {
        Gamedata::getInstance().unlockLevel(worldIndex, levelIndex + 1, 1);
        return true;
    }
    if (levelIndex == levelCount - 1) {
        Gamedata::getInstance().unlockWorld(worldIndex + 1, 1);
        return true;
    }
    return false;
}

void GameOverPopup::showGameoverPopup(const std::string& title, const std::string& text, int worldIndex,
                                      int levelIndex, bool showStars) {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    const Constants& names = Constants::getInstance();
    const std::string color = GameConfig::getInstance().getTextColor();
    const int offset = Constants::getOffset();
    engine::Label* titleLabel = Utility::addLabel(title, names.font1, static_cast<float>(offset / 2), color);
    if (titleLabel != nullptr) titleLabel->setAlignment(engine::TextHAlignment::CENTER);
    addCentredLabel(titleLabel, 0.7f * vs.height);
    engine::Label* textLabel = Utility::addLabel(text, names.font1, static_cast<float>(offset / 4), color);
    if (textLabel != nullptr) {
        const float height = textLabel->getContentSize().height;
        const float titleY = titleLabel != nullptr ? titleLabel->getPositionY() : 0.7f * vs.height;
        addCentredLabel(textLabel, titleY - 4 * height);
        // Wide enough for a sentence, tall enough for a few wrapped lines. The box is centred
        // with its lines: placed by the unwrapped width, a long text wrapped into the left half.
        textLabel->setDimensions(0.5f * vs.width, 4 * height);
        textLabel->setAlignment(engine::TextHAlignment::CENTER);
        textLabel->setPositionX(0.25f * vs.width);
    }
    if (showStars) addStars(worldIndex, levelIndex);
}

void GameOverPopup::addStars(int worldIndex, int levelIndex) {
    const engine::Size vs = engine::Director::getInstance().getVisibleSize();
    int stars[3] = {0, 0, 0};
    Gamedata::getInstance().getStarsForLevel(worldIndex, levelIndex, stars[0], stars[1], stars[2]);
    engine::Node* group = engine::Node::create();
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName(Constants::getInstance().starSprite);
        if (star == nullptr) continue;
        const float width = star->getContentSize().width;
        star->setScale(0.7f);
        star->setPosition(static_cast<float>(i - 1) * width, 0);
        star->setColor(stars[i] == 1 ? engine::Color3B::YELLOW : engine::Color3B::BLACK);
        group->addChild(star, 1);
    }
    group->setPosition(0.5f * vs.width, 0.6f * vs.height);
    addChild(group, 10);
}

void GameOverPopup::nextLevelCallback(engine::Ref*) {
    if (!leaveOnce()) return;
    // After a level the catalogue does not know, there is no "next": back to the choice.
    if (!levelExists(world, level)) {
        openLevelSelect(world);
        return;
    }
    if (level < GameConfig::getInstance().getLevelCountForWorld(world) - 1) {
        level += 1;
    } else {
        level = 0;
        world += 1;
    }
    // openLevel refuses a level outside the catalogue and goes back to the level select.
    openLevel(world, level);
}
