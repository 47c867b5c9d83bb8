// The level select against the real store: locks, icons and stars, taps on locks, and a level
// started from its tile.
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"

namespace {

class LevelSelectTest : public MenuHarness {
protected:
    LevelSelectView* open(int worldPage) {
        run(MainScene::createScene(LEVEL_SELECT, worldPage));
        settle();
        return MainScene::getRunningMainScene()->getLevelSelectView();
    }
    // The page change fades out for 0.15 s before the page is built.
    void settle() { step(12); }
    static engine::MenuItemSprite* tile(const LevelSelectView* view, size_t index) {
        const std::vector<engine::Node*>& items = view->getMenu()->getChildren();
        return index < items.size() ? dynamic_cast<engine::MenuItemSprite*>(items[index]) : nullptr;
    }
    // The colours of the three stars under a level's tile, left to right.
    static std::vector<engine::Color3B> stars(LevelSelectView* view, size_t index) {
        const engine::Vec2 at = tile(view, index)->getPosition();
        for (engine::Node* child : view->getChildren()) {
            if (child->getChildrenCount() != 3 || child->getPositionX() != at.x) continue;
            std::vector<engine::Color3B> colours;
            for (engine::Node* star : child->getChildren()) colours.push_back(star->getColor());
            return colours;
        }
        return {};
    }
    static const std::string& lock() { return Constants::getInstance().lockSprite; }
};

const engine::Color3B lit = engine::Color3B::YELLOW;
const engine::Color3B dark = engine::Color3B::BLACK;

}  // namespace

TEST_F(LevelSelectTest, AFreshGameShowsTheFirstWorldAndLocksATapOnALockDoesNothing) {
    GameConfig& config = GameConfig::getInstance();
    LevelSelectView* view = open(LevelSelectView::_worldViewId);
    ASSERT_EQ(view->getMenu()->getChildrenCount(), static_cast<size_t>(config.getWorldCount()));
    EXPECT_TRUE(showsFrame(tile(view, 0), config.getWorldConfig(0).level_select_icon));
    EXPECT_TRUE(showsFrame(tile(view, 1), lock()));
    tap(tile(view, 1));
    settle();
    EXPECT_EQ(view->getPage(), LevelSelectView::_worldViewId);

    tap(tile(view, 0));
    settle();
    EXPECT_EQ(view->getPage(), 0);
    EXPECT_TRUE(showsFrame(tile(view, 0), config.getWorldConfig(0).levels[0].level_select_icon));
    EXPECT_TRUE(showsFrame(tile(view, 1), lock()));
    EXPECT_EQ(stars(view, 0), (std::vector<engine::Color3B>{dark, dark, dark}));
    EXPECT_TRUE(stars(view, 1).empty());
    tap(tile(view, 1));
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
}

TEST_F(LevelSelectTest, WinsShowAsUnlockedLevelsAndLitStars) {
    Gamedata& data = Gamedata::getInstance();
    data.setStarMap(0, 0, true, false, true);
    data.unlockLevel(0, 1, 1);
    data.unlockWorld(1, 1);
    // What the store holds, not only what is in memory.
    data.loadData();
    LevelSelectView* view = open(0);
    EXPECT_EQ(stars(view, 0), (std::vector<engine::Color3B>{lit, dark, lit}));
    EXPECT_TRUE(
        showsFrame(tile(view, 1), GameConfig::getInstance().getWorldConfig(0).levels[1].level_select_icon));
    EXPECT_EQ(stars(view, 1), (std::vector<engine::Color3B>{dark, dark, dark}));
    view->showPage(LevelSelectView::_worldViewId);
    settle();
    EXPECT_TRUE(showsFrame(tile(view, 1), GameConfig::getInstance().getWorldConfig(1).level_select_icon));
}

TEST_F(LevelSelectTest, AnUnlockedLevelStartsBehindItsCardOnce) {
    LevelSelectView* view = open(0);
    tap(tile(view, 0));
    tap(tile(view, 0));
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    EXPECT_EQ(audioRequests("stopMusic"), 1);
    step(12);
    EXPECT_EQ(runningSceneName(), "level");
    const GameScene* level = GameScene::getRunningLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getWorldID(), 0);
    EXPECT_EQ(level->getLevelID(), 0);
    EXPECT_TRUE(level->isPaused());
}

TEST_F(LevelSelectTest, TheKeysWalkTheTilesAndEnterOpensAWorld) {
    LevelSelectView* view = open(LevelSelectView::_worldViewId);
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 0));
    press(engine::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 1));
    press(engine::KeyCode::KEY_LEFT_ARROW);
    press(engine::KeyCode::KEY_ENTER);
    settle();
    EXPECT_EQ(view->getPage(), 0);
    EXPECT_EQ(view->getMenu()->getKeyboardSelection(), tile(view, 0));
}
