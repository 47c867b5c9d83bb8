#include "scenes/LevelSelectView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "config/ShownNames.h"
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "progress/Gamedata.h"
#include "scenes/SceneFlow.h"
#include "scenes/TextBacking.h"
#include "ui/ButtonLook.h"
#include "util/ScreenFrame.h"
#include "util/StarLook.h"
#include "util/Utility.h"

namespace {

// Tag of the page change, so it never stops the main scene's slides of the view.
constexpr int pageChangeTag = 0x4C53;
constexpr float pageFadeSeconds = 0.15f;
// Distance between neighbouring tiles, in tile widths.
constexpr float tilePitch = 1.2f;
// A tile chosen with the keys is drawn this much larger (ui/ButtonLook).
constexpr float chosenTileGrowth = 1.15f;
// The veil under a world's name reaches this far past it, in tile units.
constexpr float nameBackingPad = 0.05f;

bool isOverview(int page) { return page == LevelSelectView::_worldViewId; }

}  // namespace

LevelSelectView* LevelSelectView::createLayer() {
    auto* view = new LevelSelectView();
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool LevelSelectView::init() {
    if (!engine::Layer::init()) return false;
    page = _worldViewId;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::KeyCode key) {
        if (!keyboardEnabled) return;
        // A and D turn the screens of tiles, as the arrows on the screen do.
        if (key == engine::KeyCode::KEY_A) turnScreen(-1);
        if (key == engine::KeyCode::KEY_D) turnScreen(1);
        if (key == engine::KeyCode::KEY_LEFT_ARROW || key == engine::KeyCode::KEY_RIGHT_ARROW)
            followSelection(key == engine::KeyCode::KEY_RIGHT_ARROW ? 1 : -1);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(keys, this);
    // A finger swept sideways over the page turns its screens, as on a phone's home screen. A
    // touch that begins on a tile belongs to the tile's menu and never reaches here.
    auto* swipes = engine::EventListenerTouchOneByOne::create();
    swipes->onTouchBegan = [this](engine::Touch*) { return isVisible() && screenCount > 1; };
    swipes->onTouchEnded = [this](engine::Touch* touch) {
        const engine::Vec2 way = touch->getLocation() - touch->getStartLocation();
        const float unit = static_cast<float>(Constants::getOffset());
        if (std::abs(way.x) > 1.5f * unit && std::abs(way.x) > 2 * std::abs(way.y))
            turnScreen(way.x < 0 ? 1 : -1);
    };
    engine::EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(swipes, this);
    return true;
}

bool LevelSelectView::isWorldPage(int page) {
    return page >= 0 && page < _worldViewId && page < GameConfig::getInstance().getWorldCount();
}

void LevelSelectView::showPage(int newPage) {
    const int shownPage = isWorldPage(newPage) ? newPage : _worldViewId;
    if (shownPage != page) screen = 0;
    page = shownPage;
    stopActionByTag(pageChangeTag);
    engine::Action* change = engine::Sequence::create(
        {engine::FadeOut::create(pageFadeSeconds), engine::CallFunc::create([this] { fadeIn(); })});
    change->setTag(pageChangeTag);
    runAction(change);
}

void LevelSelectView::fadeIn() {
    removeAllChildren();
    menu = nullptr;
    // The fade-out dimmed the whole page; the new content fades in.
    engine::Action* appear = engine::FadeIn::create(pageFadeSeconds);
    appear->setTag(pageChangeTag);
    runAction(appear);
    addTitle();
    showTiles();
}

void LevelSelectView::addTitle() {
    const ScreenFrame frame = ScreenFrame::current();
    engine::Label* title = Utility::addLabel("0", Constants::getInstance().subtitleFont,
                                             static_cast<float>(Constants::getOffset() / 2),
                                             GameConfig::getInstance().getMainSceneConfig()->font_color);
    if (title == nullptr) {
        titleBottom = frame.safe.getMaxY();
        return;
    }
    title->setString(isOverview(page) ? Localization::getLocalizedString("worlds") : shownWorldName(page));
    // Shrunk when a long world name would run past the right edge.
    const engine::Size size = title->getContentSize();
    title->setScale(ScreenFrame::fitScale(size, engine::Size(frame.safe.size.width, size.height)));
    title->setPosition(frame.safe.getMinX(), frame.safe.getMaxY() - size.height * title->getScaleY());
    addTextBacking(title, 0.05f * static_cast<float>(Constants::getOffset()));
    addChild(title, 11);
    titleBottom = title->getPositionY();
}

std::vector<std::string> LevelSelectView::tileIcons() const {
    GameConfig& config = GameConfig::getInstance();
    std::vector<std::string> icons;
    if (isOverview(page)) {
        for (const auto& [index, world] : config.getWorldOverview()) icons.push_back(world.level_select_icon);
    } else {
        for (const LevelConfig& level : config.getWorldConfig(page).levels)
            icons.push_back(level.level_select_icon);
    }
    return icons;
}

LevelSelectView::Grid LevelSelectView::gridFor(const engine::Size& tile, size_t count) const {
    // On a tall screen the narrow scale leaves the tiles small under much empty room: the largest
    // scale up to the full one that still shows them all on one screen is taken instead.
    const float narrow = ScreenFrame::current().narrowScale;
    Grid grid = gridAt(tile, count, narrow);
    for (float scale = 1; scale > narrow; scale *= 0.9f) {
        const Grid larger = gridAt(tile, count, scale);
        if (static_cast<size_t>(larger.columns * larger.rows) >= count) {
            grid = larger;
            break;
        }
    }
    // Rows as even as the tiles allow: six levels stand three over three, not five over one.
    const int tiles = static_cast<int>(count);
    if (tiles > 0 && tiles <= grid.columns * grid.rows) {
        const int rowsNeeded = (tiles + grid.columns - 1) / grid.columns;
        grid.columns = (tiles + rowsNeeded - 1) / rowsNeeded;
    }
    return grid;
}

LevelSelectView::Grid LevelSelectView::gridAt(const engine::Size& tile, size_t count, float scale) const {
    // The tiles fill the safe area between the title and the back arrow's row at the bottom, in
    // rows from the top; what does not fit goes on further screens, turned with the arrows.
    const ScreenFrame frame = ScreenFrame::current();
    const float unit = static_cast<float>(Constants::getOffset());
    Grid grid;
    grid.scale = scale;
    const float bottom = frame.safe.getMinY() + unit;  // the back arrow's row
    const float top = titleBottom - 0.2f * unit;
    const float pitchX = tilePitch * tile.width * grid.scale;
    // Room under each tile for its stars, or on the overview for two lines of its world's name.
    const float under = isOverview(page) ? std::max(0.45f * tile.height * grid.scale,
                                                    0.18f * tile.height * grid.scale + 1.1f * unit)
                                         : 0.45f * tile.height * grid.scale;
    const float pitchY = tile.height * grid.scale + under;
    grid.area =
        engine::Rect(frame.safe.getMinX(), bottom, frame.safe.size.width, std::max(pitchY, top - bottom));
    // A row fits when its end tiles still do while chosen, grown by the keyboard's look.
    const float chosenWidth = chosenTileGrowth * tile.width * grid.scale;
    int columns = std::max(1, static_cast<int>((grid.area.size.width + (pitchX - chosenWidth)) / pitchX));
    const int rows = std::max(1, static_cast<int>(grid.area.size.height / pitchY));
    if (static_cast<size_t>(columns * rows) < count) {
        // Room at both sides for the arrows that turn the screens.
        grid.area.origin.x += unit;
        grid.area.size.width = std::max(pitchX, grid.area.size.width - 2 * unit);
        columns = std::max(1, static_cast<int>((grid.area.size.width + (pitchX - chosenWidth)) / pitchX));
    }
    grid.columns = columns;
    grid.rows = rows;
    grid.pitch = engine::Size(pitchX, pitchY);
    return grid;
}

void LevelSelectView::showTiles() {
    Gamedata& data = Gamedata::getInstance();
    const std::vector<std::string> icons = tileIcons();
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2::ZERO);
    addChild(menu);
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrameName(Constants::getInstance().lockSprite);
    const engine::Size tileSize = probe != nullptr ? probe->getContentSize() : engine::Size(1, 1);
    const Grid grid = gridFor(tileSize, icons.size());
    const int perScreen = grid.columns * grid.rows;
    screenCount = std::max(1, (static_cast<int>(icons.size()) + perScreen - 1) / perScreen);
    if (focusTile >= 0) screen = focusTile / perScreen;
    focusTile = -1;
    screen = std::clamp(screen, 0, screenCount - 1);
    const int first = screen * perScreen;
    const int shown = std::min(perScreen, static_cast<int>(icons.size()) - first);
    const int usedRows = (shown + grid.columns - 1) / grid.columns;
    const float nameRoom =
        0.92f * grid.pitch.width - 2 * nameBackingPad * static_cast<float>(Constants::getOffset());
    std::vector<engine::Label*> names;
    // The block of rows stands in the middle of its area, each row centred on its own.
    const float blockTop = grid.area.getMidY() + 0.5f * grid.pitch.height * static_cast<float>(usedRows);
    for (int k = 0; k < shown; ++k) {
        const int index = first + k;
        const int row = k / grid.columns;
        const int inRow = std::min(grid.columns, shown - row * grid.columns);
        const float rowLeft = grid.area.getMidX() - 0.5f * grid.pitch.width * static_cast<float>(inRow);
        const float x = rowLeft + grid.pitch.width * (static_cast<float>(k % grid.columns) + 0.5f);
        const float y =
            blockTop - grid.pitch.height * static_cast<float>(row) - 0.5f * tileSize.height * grid.scale;
        const bool unlocked =
            isOverview(page) ? data.isWorldUnlocked(index) : data.isLevelUnlocked(page, index);
        engine::MenuItemSprite* button = Utility::addSpriteButton(
            unlocked ? icons[static_cast<size_t>(index)] : Constants::getInstance().lockSprite,
            engine::Vec2(x, y), [this, index](engine::Ref* sender) { menuTouchCallback(sender, index); });
        if (button == nullptr) continue;
        button->setTag(index);
        button->setScale(grid.scale);
        tintSelectedImage(button);
        menu->addChild(button);
        engine::Node* stars = engine::Node::create();
        addChild(stars);
        if (unlocked && !isOverview(page))
            addStars(stars, index, button->getContentSize().width * grid.scale);
        if (isOverview(page)) {
            if (engine::Label* name =
                    addWorldName(stars, index, nameRoom, button->getContentSize().height * grid.scale))
                names.push_back(name);
        }
        stars->setPosition(x, y - 0.5f * button->getContentSize().height * grid.scale);
        stars->runAction(engine::FadeIn::create(pageFadeSeconds));
    }
    // One size for all the names, the largest at which each keeps to its tile's share of the row
    // and clear of the next row (even when its tile is chosen and grows), so neighbours never
    // run into each other.
    const float tileHeight = tileSize.height * grid.scale;
    const float nameDepth = grid.pitch.height - 1.18f * tileHeight -
                            3 * nameBackingPad * static_cast<float>(Constants::getOffset());
    float nameScale = 1;
    for (const engine::Label* name : names)
        nameScale = std::min(
            nameScale, ScreenFrame::fitScale(name->getContentSize(), engine::Size(nameRoom, nameDepth)));
    for (engine::Label* name : names) name->setScale(nameScale);
    if (screenCount > 1) addScreenArrows(grid);
    if (keyboardEnabled) {
        enableKeyboardSelection(menu);
        if (chooseLastTile) menu->selectPrevious();
    }
    chooseLastTile = false;
}

void LevelSelectView::addScreenArrows(const Grid& grid) {
    engine::Menu* arrows = engine::Menu::create();
    arrows->setPosition(engine::Vec2::ZERO);
    addChild(arrows);
    const float unit = static_cast<float>(Constants::getOffset());
    for (const int step : {-1, 1}) {
        if (screen + step < 0 || screen + step >= screenCount) continue;
        engine::MenuItemSprite* arrow =
            Utility::addSpriteButton(Constants::getInstance().arrowUpSprite, engine::Vec2::ZERO,
                                     [this, step](engine::Ref*) { turnScreen(step); });
        if (arrow == nullptr) continue;
        arrow->setRotation(static_cast<float>(90 * step));
        const float size = std::max(arrow->getContentSize().width, arrow->getContentSize().height);
        arrow->setScale(std::min(1.0f, 0.8f * unit / size));
        const float x = step < 0 ? grid.area.getMinX() - 0.5f * unit : grid.area.getMaxX() + 0.5f * unit;
        arrow->setPosition(x, grid.area.getMidY());
        arrow->setName(step < 0 ? "previous" : "next");
        arrows->addChild(arrow);
    }
}

void LevelSelectView::followSelection(int step) {
    // The menu stands in front of the view, so it has heard the key first and moved its choice,
    // wrapping round at the ends of the screen. Wrapping past the last tile (or before the first)
    // goes on to the next (or previous) screen instead, so the keys reach every tile.
    if (menu == nullptr || menu->getChildren().empty() || screen + step < 0 || screen + step >= screenCount)
        return;
    const engine::Node* chosen = menu->getKeyboardSelection();
    const engine::Node* wrappedTo = step > 0 ? menu->getChildren().front() : menu->getChildren().back();
    if (chosen != wrappedTo) return;
    chooseLastTile = step < 0;
    turnScreen(step);
}

void LevelSelectView::turnScreen(int step) {
    if (screen + step < 0 || screen + step >= screenCount) return;
    screen += step;
    fadeIn();
}

void LevelSelectView::addStars(engine::Node* group, int level, float tileWidth) {
    int earned[3] = {0, 0, 0};
    Gamedata::getInstance().getStarsForLevel(page, level, earned[0], earned[1], earned[2]);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* star = createStar(earned[i] == 1);
        if (star == nullptr) return;
        // The three together nearly as wide as the tile, hanging under its bottom edge.
        const engine::Size size = star->getContentSize();
        star->setScale(0.3f * tileWidth / size.width);
        star->setPosition(static_cast<float>(i - 1) * 0.32f * tileWidth, -0.3f * tileWidth);
        group->addChild(star, 1);
    }
}

engine::Label* LevelSelectView::addWorldName(engine::Node* group, int world, float room, float tileHeight) {
    const float unit = static_cast<float>(Constants::getOffset());
    engine::Label* name =
        Utility::addLabel(shownWorldName(world), Constants::getInstance().subtitleFont, 0.3f * unit,
                          GameConfig::getInstance().getMainSceneConfig()->font_color);
    if (name == nullptr) return nullptr;
    // Under the tile (clear of it when the selection enlarges it), in the room the level pages
    // keep for stars. A name too long for one line breaks at the space nearest its middle.
    const std::string text = shownWorldName(world);
    const size_t middle = text.size() / 2;
    const size_t before = text.rfind(' ', middle);
    const size_t after = text.find(' ', middle);
    const size_t cut = before == std::string::npos                                       ? after
                       : after == std::string::npos || middle - before <= after - middle ? before
                                                                                         : after;
    if (name->getContentSize().width > room && cut != std::string::npos) {
        name->setString(text.substr(0, cut) + "\n" + text.substr(cut + 1));
        name->setAlignment(engine::TextHAlignment::CENTER);
    }
    const float pad = nameBackingPad * unit;
    name->setAnchorPoint(engine::Vec2(0.5f, 1));
    name->setPosition(0, -0.09f * tileHeight - pad);
    addTextBacking(name, pad);
    name->setName("world name");
    group->addChild(name, 1);
    return name;
}

void LevelSelectView::menuTouchCallback(engine::Ref*, int index) {
    Gamedata& data = Gamedata::getInstance();
    if (isOverview(page)) {
        if (isWorldPage(index) && data.isWorldUnlocked(index)) showPage(index);
        return;
    }
    if (levelRequested || !data.isLevelUnlocked(page, index)) return;
    levelRequested = true;
    AudioPlayer::stopMusic();
    openLevel(page, index);
}

void LevelSelectView::setKeyboardEnabled(bool enabled) {
    keyboardEnabled = enabled;
    if (menu == nullptr) return;
    if (enabled) {
        enableKeyboardSelection(menu);
    } else {
        menu->setKeyboardEnabled(false);
    }
}
