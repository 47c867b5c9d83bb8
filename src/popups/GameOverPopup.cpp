/*
 * Builds the dialog that ends a level and carries out the choice of the next one. The constructor
 * fills the panel from top to bottom, a win through showWin and a loss directly through
 * showGameoverPopup, then adds the main menu button and lays everything out. A win's unlock is
 * recorded during construction, so it does not depend on which button is pressed later.
 */
#include "popups/GameOverPopup.h"

#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "popups/PopupPanel.h"
#include "popups/SceneExits.h"
#include "progress/Gamedata.h"
#include "ui/ButtonLook.h"
#include "util/StarLook.h"

GameOverPopup* GameOverPopup::create(LevelHandOver* scene, bool won, int world, int level) {
    return initialised(new GameOverPopup(scene, won, world, level));
}

GameOverPopup::GameOverPopup(LevelHandOver* scene, bool won, int world, int level)
    : Popup(scene, world, level) {
    setName(won ? "level won" : "level lost");
    // Sets the inherited menu pointer that enableKeyboardSelection gets below; adding buttons to
    // the panel creates its menu but does not set this pointer.
    addMenu();
    if (won) {
        showWin();
    } else {
        showGameoverPopup(Localization::getLocalizedString("level_failed"), "", world, level, true);
        panel->addButton(Localization::getLocalizedString("restart_button"),
                         [this](engine::Ref* sender) { restartGameCallback(sender); });
    }
    panel->addButton(Localization::getLocalizedString("main_menu_button"),
                     [this](engine::Ref* sender) { exitToLevelSelectViewCallback(sender); });
    // Must follow the last row, because layout measures all rows to size the panel and place them.
    panel->layout();
    enableKeyboardSelection(menu);
}

// The call to playerHasWonTheGame both checks the level and stores the unlock. When it refuses,
// the title, stars and next button are left out and the main menu button is still added.
void GameOverPopup::showWin() {
    GameConfig& config = GameConfig::getInstance();
    const int lastWorld = config.getWorldCount() - 1;
    // Indexes start at 0: with three worlds and five levels in the last one, this is world 2,
    // level 4.
    if (world == lastWorld && level == config.getLevelCountForWorld(world) - 1) {
        // The game is finished: nothing to unlock and nothing after it, but the stars of this
        // last play are shown as after every other win.
        showGameoverPopup(Localization::getLocalizedString("victory"),
                          Localization::getLocalizedString("last_level"), world, level, true);
        return;
    }
    if (!playerHasWonTheGame(world, level)) return;
    showGameoverPopup(Localization::getLocalizedString("victory"), "", world, level, true);
    panel->addButton(Localization::getLocalizedString("next_button"),
                     [this](engine::Ref* sender) { nextLevelCallback(sender); });
}

// In a world of five levels, winning level 3 unlocks level 4, winning level 4 unlocks the next
// world, and level 5 or above unlocks nothing and gives false.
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
    panel->addTitle(title);
    addLevelName();
    if (showStars) addStars(worldIndex, levelIndex);
    panel->addText(text);
}

// Stars are laid out from the left inside a group that becomes one panel row. With stars 40 wide
// and a gap of 10 their centres are at 20, 70 and 120.
void GameOverPopup::addStars(int worldIndex, int levelIndex) {
    int earned[3] = {0, 0, 0};
    Gamedata::getInstance().getStarsForLevel(worldIndex, levelIndex, earned[0], earned[1], earned[2]);
    engine::Node* group = engine::Node::create();
    float x = 0;
    float height = 0;
    const float gap = 0.1f * static_cast<float>(Constants::getOffset());
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = createStar(earned[i] == 1);
        if (star == nullptr) continue;
        const engine::Size size = star->getContentSize();
        star->setPosition(x + size.width / 2, size.height / 2);
        group->addChild(star, 1);
        stars.push_back(star);
        x += size.width + gap;
        height = std::max(height, size.height);
    }
    // The loop leaves a gap after the last star, which is taken off here: 150 becomes 140 in the
    // example above. With no star created x is 0, and the maximum keeps the width from going
    // negative.
    group->setContentSize(engine::Size(std::max(0.0f, x - gap), height));
    panel->addRow(group);
}

void GameOverPopup::nextLevelCallback(engine::Ref*) {
    if (!leaveOnce()) return;
    // After a level the catalogue does not know, there is no "next": back to the choice.
    if (!levelExists(world, level)) {
        openLevelSelect(world);
        return;
    }
    // In a world of five levels, level 3 leads to level 4, and level 4 leads to level 0 of the
    // next world.
    if (level < GameConfig::getInstance().getLevelCountForWorld(world) - 1) {
        level += 1;
    } else {
        level = 0;
        world += 1;
    }
    // openLevel refuses a level outside the catalogue and goes back to the level select.
    openLevel(world, level);
}
