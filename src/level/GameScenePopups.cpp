// The popups over a running level: the level-information card at the start, the pause, the
// revive offer and the end of the level. Each stands in front of the level at z-order 12.
#include <typeinfo>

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
    if (popup == nullptr) return;
    // The level can run again under an open popup (back from the background) and lose again:
    // a second offer of the same kind would let one loss be paid for twice.
    for (const engine::Node* child : getChildren()) {
        const auto* open = dynamic_cast<const Popup*>(child);
        if (open != nullptr && !open->isHandedBack() && typeid(*open) == typeid(*popup)) return;
    }
    addChild(popup, popupZOrder);
    // A hint under the veil would read as part of the popup.
    hideTutorial();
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

void GameScene::fitPopupsToScreen() {
    for (engine::Node* child : getChildren()) {
        if (auto* popup = dynamic_cast<Popup*>(child)) popup->fitToScreen();
    }
}
