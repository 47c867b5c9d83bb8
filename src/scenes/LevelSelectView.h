#pragma once

#include <cstdint>

#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Sprite;
}  // namespace engine

// The level-select page of the main scene: the world overview, one tile per world, or a world's
// page, one tile per level with the three stars earned so far under it. Locked worlds and levels
// show a lock and do nothing when tapped. The content is rebuilt from the saved progress each
// time a page is shown.
class LevelSelectView : public engine::Layer {
public:
    // The page id of the world overview; world pages are 0 to 19.
    static constexpr int _worldViewId = 20;

    static LevelSelectView* createLayer();
    // True for a world of the catalogue that has a page of its own (below _worldViewId).
    static bool isWorldPage(int page);

    // Fades the page out and rebuilds it as `page`; a page that is neither the overview nor a
    // world's page shows the overview.
    void showPage(int page);
    int getPage() const { return page; }
    void fadeIn();
    void showTiles();
    engine::Sprite* createStar();
    void menuTouchCallback(engine::Ref* sender, int index);
    void setKeyboardEnabled(bool enabled);

    // The tiles of the page, in order (null until the page is built).
    engine::Menu* getMenu() const { return menu; }

protected:
    LevelSelectView() = default;
    bool init() override;
    void addTitle();
    void addStars(engine::Node* group, int level);

    int32_t page = _worldViewId;
    engine::Menu* menu = nullptr;  // a child; not owning
    bool keyboardEnabled = false;
    bool levelRequested = false;  // a level is starting; further taps wait for it
};
