#include "app/SceneReport.h"

#include <cstdio>

#include "engine/platform/Director.h"
#include "engine/scene/Menu.h"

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

// Where the level select's tiles on screen stand, as fractions of the screen with y from the top
// (the input script's touch coordinates), so a script can aim at a world or a level.
std::string tilePlaces(const LevelSelectView& view) {
    std::string places = "[";
    const engine::Menu* menu = view.getMenu();
    if (menu == nullptr || !view.isVisible()) return places + "]";
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    for (const engine::Node* tile : menu->getChildren()) {
        const engine::Vec2 at = menu->convertToWorldSpace(tile->getPosition());
        char place[96];
        std::snprintf(place, sizeof place, "%s{\"index\": %d, \"x\": %.4f, \"y\": %.4f}",
                      places.size() > 1 ? ", " : "", tile->getTag(), (at.x - origin.x) / visible.width,
                      1 - (at.y - origin.y) / visible.height);
        places += place;
    }
    return places + "]";
}

}  // namespace

std::string sceneReportMembers() {
    if (const MainScene* main = MainScene::getRunningMainScene()) {
        const LevelSelectView& view = *main->getLevelSelectView();
        return std::string("\"menu\": {\"page\": \"") + pageName(main->getPage()) +
               "\", \"levelSelectPage\": " + std::to_string(view.getPage()) +
               ", \"tiles\": " + tilePlaces(view) + "}";
    }
    if (const GameScene* level = GameScene::getRunningLevel()) {
        const Popup* popup = openPopup(*level);
        return "\"popup\": " + (popup != nullptr ? "\"" + popup->getName() + "\"" : std::string("null"));
    }
    return {};
}
