// The popups over a running level: the level-information card at the start, the pause, the
// revive offer and the end of the level. Each stands in front of the level at z-order 12.
#include "config/Localization.h"
#include "level/GameScene.h"
#include "popups/GameOverPopup.h"
#include "popups/LevelInfoPopup.h"
#include "popups/PausePopup.h"
#include "popups/RevivePopup.h"
#include "progress/Gamedata.h"
#include "util/Utility.h"

namespace {

constexpr int popupZOrder = 12;

}  // namespace

void GameScene::addPopup(Popup* popup) {
    if (popup != nullptr) addChild(popup, popupZOrder);
}

void GameScene::showLevelInfo() { addPopup(LevelInfoPopup::create(this, world, level)); }

void GameScene::dropLevelInfo() {
    for (const engine::RefPtr<engine::Node>& child : retainedChildren()) {
        if (auto* card = dynamic_cast<LevelInfoPopup*>(child.get())) card->cancel();
    }
}

void GameScene::showPausePopup() { addPopup(PausePopup::create(this, world, level)); }

void GameScene::showRevivePopup() {
    const Gamedata& data = Gamedata::getInstance();
    // The two texts are joined as they stand: the second begins where the first ends.
    std::string message =
        Localization::getLocalizedString("revive_text_1",
                                         Utility::numberToString(data.getPlayerReviveCash())) +
        Localization::getLocalizedString("revive_text_2", Utility::numberToString(data.getPlayerTotalCash()));
    addPopup(RevivePopup::create(this, message, world, level));
}

void GameScene::showGameOverPopup(bool won) { addPopup(GameOverPopup::create(this, won, world, level)); }
