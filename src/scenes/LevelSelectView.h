#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

// The level-select page of the main scene: the world overview, one tile per world, or a world's
// page, one tile per level with the three stars earned so far under it. Locked worlds and levels
// show a lock and do nothing when tapped. The content is rebuilt from the saved progress each
// time a page is shown. The tiles fill rows in the middle of the screen; when there are more than
// fit, arrows at the sides turn to the next or previous screen of tiles, and so do a sideways
// swipe and the arrow keys when the choice walks past the screen's last tile or before its first. The
// overview names each world under its tile in the player's language.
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
    // The screen of tiles shown (from 0) and how many the page has.
    int getScreen() const { return screen; }
    int getScreenCount() const { return screenCount; }
    // Shows the next (1) or previous (-1) screen of tiles, if there is one.
    void turnScreen(int step);
    // The page's next build shows the screen of tiles holding tile `index`.
    void showTileScreen(int index) { focusTile = index; }
    void menuTouchCallback(engine::Ref* sender, int index);
    void setKeyboardEnabled(bool enabled);

    // The tiles of the screen shown, in order, each tagged with its world or level (null until
    // the page is built).
    engine::Menu* getMenu() const { return menu; }

protected:
    LevelSelectView() = default;
    bool init() override;
    // Where the tiles go: `columns` x `rows` of them a screen, `pitch` apart, within `area`,
    // shrunk by `scale`.
    struct Grid {
        engine::Rect area;
        engine::Size pitch;
        int columns = 1;
        int rows = 1;
        float scale = 1;
    };
    void addTitle();
    std::vector<std::string> tileIcons() const;
    Grid gridFor(const engine::Size& tile, size_t count) const;
    Grid gridAt(const engine::Size& tile, size_t count, float scale) const;
    void addScreenArrows(const Grid& grid);
    // After the left or right arrow key (step -1 or 1): the screen holding the tile chosen.
    void followSelection(int step);
    void addStars(engine::Node* group, int level, float tileWidth);
    // The world's shown name under its tile (`tileHeight` high) on the overview, on two lines
    // when it is wider than `room`; the caller sizes it.
    engine::Label* addWorldName(engine::Node* group, int world, float room, float tileHeight);

    int32_t page = _worldViewId;
    engine::Menu* menu = nullptr;  // a child; not owning
    int screen = 0;
    int screenCount = 1;
    int focusTile = -1;  // a tile whose screen the next build shows; -1 for none
    float titleBottom = 0;
    bool keyboardEnabled = false;
    bool chooseLastTile = false;  // the next build chooses the screen's last tile, not its first
    bool levelRequested = false;  // a level is starting; further taps wait for it
};
