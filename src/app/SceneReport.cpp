#include "app/SceneReport.h"

#include "level/GameScene.h"
#include "popups/Popup.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"

namespace {

const char* pageName(MainSceneType page) {
    switch (page) {
        case SETTINGS:
            return "settings";
        case LEVEL_SELECT:
            return "level select";
        default:
            return "main view";
    }
}

// The popup in front that still holds the level; one going away is not counted.
const Popup* openPopup(const GameScene& level) {
    const Popup* shown = nullptr;
    for (const engine::Node* child : level.getChildren()) {
        const auto* popup = dynamic_cast<const Popup*>(child);
        if (popup != nullptr && !popup->isHandedBack()) shown = popup;
    }
    return shown;
}

}  // namespace

std::string sceneReportMembers() {
    if (const MainScene* main = MainScene::getRunningMainScene()) {
        return std::string("\"menu\": {\"page\": \"") + pageName(main->getPage()) +
               "\", \"levelSelectPage\": " + std::to_string(main->getLevelSelectView()->getPage()) + "}";
    }
    if (const GameScene* level = GameScene::getRunningLevel()) {
        const Popup* popup = openPopup(*level);
        return "\"popup\": " + (popup != nullptr ? "\"" + popup->getName() + "\"" : std::string("null"));
    }
    return {};
}
