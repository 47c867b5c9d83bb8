// The level select against the real store: locks, icons and stars, taps on locks, and a level
// started from its tile.
#include <algorithm>
#include <map>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"
#include "scenes/SceneFlow.h"
#include "util/ScreenFrame.h"

namespace {

// Opens the level select inside a real main scene and reads it through its nodes. Tiles are looked
// up by their place in the menu, stars by their place under a tile, and icons by comparing sprite
// frames with the cache.
class LevelSelectTest : public MenuHarness {
protected:
    // worldPage is either _worldViewId, for the page of worlds, or a world's number, for its
    // levels. The view belongs to the running main scene, so a pointer from an earlier open should
    // not be used after the next one.
    LevelSelectView* open(int worldPage) {
        run(MainScene::createScene(LEVEL_SELECT, worldPage));
        // Twelve frames are 0.2 s, just past the fade of 0.15 s; before that the tiles may not be
        // there yet.
        settle();
        return MainScene::getRunningMainScene()->getLevelSelectView();
    }
    // The page change fades out for 0.15 s before the page is built.
    void settle() { step(12); }
    // The index counts the menu's children on the screen now shown, not across all screens. Past
    // the end the result is null, which tap reports as a failure.
    static engine::MenuItemSprite* tile(const LevelSelectView* view, size_t index) {
        const std::vector<engine::Node*>& items = view->getMenu()->getChildren();
        return index < items.size() ? dynamic_cast<engine::MenuItemSprite*>(items[index]) : nullptr;
    }
    // The three stars under a level's tile, left to right: earned (gold) or not (outline).
    static std::vector<bool> stars(LevelSelectView* view, size_t index) {
        const engine::Vec2 at = tile(view, index)->getPosition();
        for (engine::Node* child : view->getChildren()) {
            // A star group is known by having exactly three children and the same x as its tile.
            // Only x is compared and the first match wins, so this suits tiles that stand in
            // different columns. A tile without a group gives an empty list, which is not the same
            // as three dark stars.
            if (child->getChildrenCount() != 3 || child->getPositionX() != at.x) continue;
            std::vector<bool> earned;
            for (engine::Node* star : child->getChildren())
                earned.push_back(showsStar(dynamic_cast<engine::Sprite*>(star)));
            return earned;
        }
        return {};
    }
    static bool showsStar(const engine::Sprite* star) {
        return star != nullptr &&
               star->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
                                             Constants::getInstance().starSprite);
    }
    static const std::string& lock() { return Constants::getInstance().lockSprite; }
};

constexpr bool lit = true;
constexpr bool dark = false;

}  // namespace

TEST_F(LevelSelectTest, AFreshGameShowsTheFirstWorldAndLocksATapOnALockDoesNothing) {
    GameConfig& config = GameConfig::getInstance();
    LevelSelectView* view = open(LevelSelectView::_worldViewId);
    // Locked worlds have tiles too, so the count is that of the whole catalogue.
    ASSERT_EQ(view->getMenu()->getChildrenCount(), static_cast<size_t>(config.getWorldCount()));
    EXPECT_TRUE(showsFrame(tile(view, 0), config.getWorldConfig(0).level_select_icon));
    EXPECT_TRUE(showsFrame(tile(view, 1), lock()));
    tap(tile(view, 1));
    // Waits as long as a page change would take; otherwise the old page number could just mean
    // that the change had not happened yet.
    settle();
    EXPECT_EQ(view->getPage(), LevelSelectView::_worldViewId);

    tap(tile(view, 0));
    settle();
    EXPECT_EQ(view->getPage(), 0);
    EXPECT_TRUE(showsFrame(tile(view, 0), config.getWorldConfig(0).levels[0].level_select_icon));
    EXPECT_TRUE(showsFrame(tile(view, 1), lock()));
    EXPECT_EQ(stars(view, 0), (std::vector<bool>{dark, dark, dark}));
    // A locked level has no star group at all, while the open but unplayed level above has three
    // dark stars.
    EXPECT_TRUE(stars(view, 1).empty());
    tap(tile(view, 1));
    // No frames are stepped first: a tap that starts a level puts the director in transition at
    // once, as the test of the unlocked level shows.
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
}

TEST_F(LevelSelectTest, WinsShowAsUnlockedLevelsAndLitStars) {
    Gamedata& data = Gamedata::getInstance();
    // The first and third star are earned, which must come back as lit, dark, lit in the same
    // order.
    data.setStarMap(0, 0, true, false, true);
    data.unlockLevel(0, 1, 1);
    data.unlockWorld(1, 1);
    // What the store holds, not only what is in memory.
    data.loadData();
    LevelSelectView* view = open(0);
    EXPECT_EQ(stars(view, 0), (std::vector<bool>{lit, dark, lit}));
    EXPECT_TRUE(
        showsFrame(tile(view, 1), GameConfig::getInstance().getWorldConfig(0).levels[1].level_select_icon));
    // Level 1 is unlocked but has no stars yet, so it shows three dark ones where a locked level
    // shows none.
    EXPECT_EQ(stars(view, 1), (std::vector<bool>{dark, dark, dark}));
    // The same view changes its page, so the pointer stays good, but its tiles must be fetched
    // again after the fade.
    view->showPage(LevelSelectView::_worldViewId);
    settle();
    EXPECT_TRUE(showsFrame(tile(view, 1), GameConfig::getInstance().getWorldConfig(1).level_select_icon));
}

TEST_F(LevelSelectTest, AnUnlockedLevelStartsBehindItsCardOnce) {
    LevelSelectView* view = open(0);
    tap(tile(view, 0));
    // The second tap arrives while the change to the level is already under way. The single
    // stopMusic request below shows that it did not start the level again.
    tap(tile(view, 0));
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    EXPECT_EQ(audioRequests("stopMusic"), 1);
    step(12);
    EXPECT_EQ(runningSceneName(), "level");
    const GameScene* level = GameScene::getRunningLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getWorldID(), 0);
    EXPECT_EQ(level->getLevelID(), 0);
    // The level is already the running scene but stays paused while its card is up.
    EXPECT_TRUE(level->isPaused());
}

TEST_F(LevelSelectTest, TilesStandInEvenRowsAndGrowIntoATallScreensRoom) {
    struct Case {
        engine::Size window;
        bool tall;
    } cases[] = {{{480, 320}, false}, {{1280, 720}, false}, {{600, 1000}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width);
        // Replaces the 480 x 320 screen from SetUp, and then that of the previous case, before a
        // page is opened.
        setUpWindow(c.window);
        for (const int page : {LevelSelectView::_worldViewId, 0}) {
            LevelSelectView* view = open(page);
            std::map<float, int> perRow;
            // Groups the tiles by their exact y, so tiles of one row must share the same float
            // value; a tiny difference would count as a new row.
            for (engine::Node* item : view->getMenu()->getChildren()) ++perRow[item->getPositionY()];
            // Starts high so that the first row's count replaces it.
            int fewest = 1000;
            int most = 0;
            for (const auto& [y, count] : perRow) {
                fewest = std::min(fewest, count);
                most = std::max(most, count);
            }
            // Rows may differ by one tile at most: five tiles may stand as 3 and 2, but not as 4
            // and 1.
            EXPECT_LE(most - fewest, 1) << "page " << page << ": " << perRow.size() << " rows";
            const float narrow = ScreenFrame::current().narrowScale;
            // narrowScale is taken as the base size for the window. In the tall one the tiles must
            // be larger than that, and the wide ones are checked only for even rows.
            if (c.tall) EXPECT_GT(tile(view, 1)->getScale(), narrow) << "page " << page;
        }
    }
}

TEST_F(LevelSelectTest, TheKeysWalkTheTilesAndEnterOpensAWorld) {
    LevelSelectView* view = open(LevelSelectView::_worldViewId);
    // The first tile is chosen as soon as the page opens, without a key press.
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 0));
    press(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 1));
    // Goes back to the first world, because the second is locked in a fresh game and Enter is
    // meant to open a world here.
    press(engine::KeyCode::KEY_LEFT_ARROW);
    press(engine::KeyCode::KEY_ENTER);
    settle();
    EXPECT_EQ(view->getPage(), 0);
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 0));
}

// Twenty worlds (as many as the level select serves), the first with thirty levels: more tiles
// than a small screen holds.
class ManyWorldsTest : public LevelSelectTest {
protected:
    std::vector<std::string> searchPathsBefore() const override {
        return {testing_support::fixture("many_worlds")};
    }
    // The tiles on the screen shown, each wholly inside the visible area.
    static std::vector<int> shownTiles(LevelSelectView* view) {
        // The checks inside the loop are what the test in this class's use needs; it ignores the
        // returned list. They do not stop at the first failure, so each tile outside the visible
        // area is reported.
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        std::vector<int> shown;
        for (engine::Node* child : view->getMenu()->getChildren()) {
            const engine::Rect box = child->getBoundingBox();
            EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= visible.width && box.getMinY() >= 0 &&
                        box.getMaxY() <= visible.height);
            // Packs a position into one number: a tile at (120, 80) becomes 120080.
            shown.push_back(static_cast<int>(child->getPositionX() * 1000 + child->getPositionY()));
        }
        return shown;
    }
};

TEST_F(ManyWorldsTest, TilesThatDoNotFitGoOnFurtherScreensTurnedByTheArrows) {
    for (const int page : {LevelSelectView::_worldViewId, 0}) {
        SCOPED_TRACE(page);
        Gamedata::getInstance().unlockLevel(0, 29, 1);
        LevelSelectView* view = open(page);
        // The first world has thirty levels and the page of worlds has twenty tiles, as the
        // fixture's catalogue sets them.
        const size_t expected = page == 0 ? 30 : 20;
        ASSERT_GT(view->getScreenCount(), 1);
        size_t seen = 0;
        for (int screen = 0; screen < view->getScreenCount(); ++screen) {
            EXPECT_EQ(view->getScreen(), screen);
            shownTiles(view);
            // Adds up the tiles screen by screen. The sum must equal the page's total, so a tile
            // dropped between two screens, or shown on both, changes it.
            seen += view->getMenu()->getChildrenCount();
            // The last screen has no way further on; every other one has.
            const bool last = screen + 1 == view->getScreenCount();
            std::vector<engine::MenuItemSprite*> arrows;
            collect(view, arrows);
            bool hasNext = false;
            bool hasPrevious = false;
            for (const engine::MenuItemSprite* arrow : arrows) {
                // The collected items include the tiles, which are of the same type, so the arrows
                // are told apart by name.
                hasNext |= arrow->getName() == "next";
                hasPrevious |= arrow->getName() == "previous";
            }
            EXPECT_EQ(hasNext, !last);
            EXPECT_EQ(hasPrevious, screen > 0);
            // Not on the last round, so the loop ends on the last screen and the call after it
            // really tries to go past the end.
            if (!last) view->turnScreen(1);
        }
        EXPECT_EQ(seen, expected);
        view->turnScreen(1);  // past the last screen: nothing
        EXPECT_EQ(view->getScreen(), view->getScreenCount() - 1);
        // The first tile of the last screen is chosen, so a step to the left has no tile to go to
        // here and turns the screen back instead.
        press(engine::KeyCode::KEY_LEFT_ARROW);  // the keys turn back as the arrows do
        EXPECT_EQ(view->getScreen(), view->getScreenCount() - 2);
    }
}

TEST_F(ManyWorldsTest, TheArrowKeysWalkEveryTileAcrossTheScreensAndBack) {
    // Level 0 and world 0 are open from the start, so both loops begin at 1. The arrow keys reach
    // locked tiles as well; the unlocking matters for Enter at the end, which must open whichever
    // tile the walk back stops at.
    for (int level = 1; level < 30; ++level) Gamedata::getInstance().unlockLevel(0, level, 1);
    for (int world = 1; world < 20; ++world) Gamedata::getInstance().unlockWorld(world, 1);
    for (const int page : {LevelSelectView::_worldViewId, 0}) {
        SCOPED_TRACE(page);
        LevelSelectView* view = open(page);
        view->setKeyboardEnabled(true);
        ASSERT_GT(view->getScreenCount(), 1);
        const int count = page == 0 ? 30 : 20;
        std::vector<int> walked;
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            // The tag is the tile's number over the whole page, not its place on the screen, so it
            // keeps counting when the screen turns. It is read before the key press, which makes
            // the first entry 0.
            walked.push_back(view->getMenu()->getKeyboardSelection()->getTag());
            expected.push_back(i);
            press(engine::KeyCode::KEY_RIGHT_ARROW);
        }
        // Past the last tile of the last screen the choice wraps round to that screen's first.
        EXPECT_EQ(walked, expected);
        // turnScreen takes a number of screens to move, not a target. From screen 2 this gives -1,
        // and from screen 1 it gives 0 and the view stays.
        view->turnScreen(1 - view->getScreen());  // the second screen, its first tile chosen
        const int first = view->getMenu()->getKeyboardSelection()->getTag();
        // A tag of 0 would mean that the view is still on the first screen, and first - 1 below
        // would name no tile.
        ASSERT_GT(first, 0);
        press(engine::KeyCode::KEY_LEFT_ARROW);
        EXPECT_EQ(view->getScreen(), 0);
        // The walk back lands on the last tile of the screen before: if the second screen starts
        // at tag 18, the choice is now 17.
        EXPECT_EQ(view->getMenu()->getKeyboardSelection()->getTag(), first - 1);
        press(engine::KeyCode::KEY_ENTER);
        step(12);
        // Enter on a level tile changes the scene, while on a world tile it only changes the page
        // of the same view, to the world with that number.
        if (page == 0) {
            EXPECT_EQ(runningSceneName(), "level");
        } else {
            EXPECT_EQ(view->getPage(), first - 1);
        }
    }
}

TEST_F(ManyWorldsTest, ASidewaysSwipeOverThePageTurnsItsScreens) {
    LevelSelectView* view = open(LevelSelectView::_worldViewId);
    // The expected screens in the table below hold only for exactly two screens. With a third, the
    // second swipe would move on instead of doing nothing.
    ASSERT_EQ(view->getScreenCount(), 2);
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const float unit = static_cast<float>(Constants::getOffset());
    // Along the strip under the tiles, clear of them and of the back arrow.
    const float y = 0.6f * unit;
    const struct {
        // fromX and toX are shares of the visible width, but toY is a height in the scene's own
        // units. On the 480 wide screen 0.8 to 0.2 is a move of 288 to the left, and 0.8 to 0.73
        // is only 33.6.
        float fromX, toX, toY;
        int screen;  // shown after the swipe
    } swipes[] = {
        {0.8f, 0.2f, y, 1},             // right to left: the next screen
        {0.8f, 0.2f, y, 1},             // past the last: nothing
        {0.3f, 0.7f, y, 0},             // left to right: back
        {0.8f, 0.73f, y, 0},            // too short for a swipe
        {0.8f, 0.6f, y + 4 * unit, 0},  // more up than sideways: no swipe
    };
    // The swipes run on one view, each from the screen the last one left, so the order of the
    // table matters. The last two start on the first screen, where a swipe to the left could turn
    // it, so staying on 0 proves that they were not taken as swipes.
    for (const auto& swipe : swipes) {
        const engine::Vec2 from(swipe.fromX * visible.width, y);
        const engine::Vec2 to(swipe.toX * visible.width, swipe.toY);
        engine::EventDispatcher& dispatcher = engine::EventDispatcher::getInstance();
        dispatcher.dispatchTouchesBegan({{1, from}});
        // A move to the halfway point comes between touch and release, as it does with a real
        // finger.
        dispatcher.dispatchTouchesMoved({{1, (from + to) / 2}});
        dispatcher.dispatchTouchesEnded({{1, to}});
        EXPECT_EQ(view->getScreen(), swipe.screen) << swipe.fromX << " -> " << swipe.toX;
    }
}

TEST_F(ManyWorldsTest, BackFromALevelTheLevelSelectShowsTheScreenHoldingIt) {
    // Opens the last of the thirty levels, since only level 0 is open in a fresh game.
    Gamedata::getInstance().unlockLevel(0, 29, 1);
    run(MainScene::createScene(MAIN_VIEW));
    step(2);
    // Called from a running main view with the world and level to come back to; no screen number
    // is passed, so the view has to work out the screen from the level.
    openLevelSelect(0, 29);
    step(30);
    // Fetched after the steps, from whichever main scene is running by then.
    LevelSelectView* view = MainScene::getRunningMainScene()->getLevelSelectView();
    ASSERT_EQ(view->getPage(), 0);
    ASSERT_GT(view->getScreenCount(), 1);
    // Level 29 is the last of thirty, so a view that opened on its first screen would fail here,
    // as there is more than one.
    EXPECT_EQ(view->getScreen(), view->getScreenCount() - 1);  // the last level is on the last screen
}
