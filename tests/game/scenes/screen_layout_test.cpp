// What a player sees on the smallest screen: nothing overlaps, nothing is too small to read.
#include <algorithm>
#include <vector>

#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "popups/GameOverPopup.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"
#include "scenes/MainView.h"

namespace {

class ScreenLayoutTest : public MenuHarness {};

// A node's box in screen coordinates.
engine::Rect screenBox(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const engine::Node* parent = node->getParent();
    const engine::Vec2 low = parent->convertToWorldSpace(box.origin);
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The box an item takes when it is chosen: its selected image is drawn larger about the centre.
engine::Rect chosenBox(const engine::MenuItemSprite* item) {
    const engine::Rect box = screenBox(item);
    const float scale = item->getSelectedImage()->getScale();
    const float dx = 0.5f * (scale - 1) * box.size.width;
    const float dy = 0.5f * (scale - 1) * box.size.height;
    return {box.origin.x - dx, box.origin.y - dy, box.size.width + 2 * dx, box.size.height + 2 * dy};
}

}  // namespace

TEST_F(ScreenLayoutTest, MainViewTitleStandsClearOfThePlayButton) {
    run(MainScene::createScene(MAIN_VIEW));
    step(60);
    MainView* view = MainScene::getRunningMainScene()->getMainView();
    std::vector<engine::Label*> labels;
    collect(view, labels);
    const auto* play = dynamic_cast<engine::MenuItemSprite*>(view->getMenu()->getChildren().front());
    ASSERT_NE(play, nullptr);
    ASSERT_FALSE(labels.empty());
    // The title is the largest text of the view; the reward labels are far smaller.
    const engine::Label* title = labels.front();
    for (const engine::Label* label : labels)
        if (label->getFontSize() > title->getFontSize()) title = label;
    EXPECT_GE(screenBox(title).getMinY(), chosenBox(play).getMaxY());
}

TEST_F(ScreenLayoutTest, LevelTilesStayApartEvenWhenChosen) {
    for (int page : {LevelSelectView::_worldViewId, 0}) {
        run(MainScene::createScene(LEVEL_SELECT, page));
        step(12);
        const std::vector<engine::Node*>& tiles =
            MainScene::getRunningMainScene()->getLevelSelectView()->getMenu()->getChildren();
        ASSERT_GE(tiles.size(), 2u) << "page " << page;
        for (size_t i = 1; i < tiles.size(); ++i) {
            const auto* left = dynamic_cast<engine::MenuItemSprite*>(tiles[i - 1]);
            const auto* right = dynamic_cast<engine::MenuItemSprite*>(tiles[i]);
            ASSERT_TRUE(left != nullptr && right != nullptr);
            EXPECT_LT(chosenBox(left).getMaxX(), screenBox(right).getMinX())
                << "page " << page << " tile " << i;
            EXPECT_LT(screenBox(left).getMaxX(), chosenBox(right).getMinX())
                << "page " << page << " tile " << i;
        }
    }
}

TEST_F(ScreenLayoutTest, LevelClockIsReadableAndClearOfThePauseButton) {
    GameScene* level = playLevel(0, 0);
    ASSERT_NE(level, nullptr);
    step(60);
    const engine::Label* clock = level->getHUD()->getTimeLabel();
    ASSERT_NE(clock, nullptr);
    ASSERT_FALSE(clock->getString().empty());
    // Quarter-unit text is 8 points with the small images; below 12 no one reads it.
    EXPECT_GE(clock->getFontSize(), 12);
    EXPECT_GE(level->getHUD()->getCoinsLabel()->getFontSize(), 12);
    std::vector<engine::MenuItemSprite*> buttons;
    collect(level, buttons);
    ASSERT_EQ(buttons.size(), 1u);  // the pause button, the only button of a running level
    EXPECT_LT(screenBox(clock).getMaxX(), screenBox(buttons.front()).getMinX());
    EXPECT_LE(screenBox(clock).getMaxX(), 480);
}

TEST_F(ScreenLayoutTest, TheLastWinsWrappedTextIsCentred) {
    GameConfig& config = GameConfig::getInstance();
    const int world = config.getWorldCount() - 1;
    GameScene* level = playLevel(world, config.getLevelCountForWorld(world) - 1);
    ASSERT_NE(level, nullptr);
    level->gameOverCallback(true);
    std::vector<engine::Label*> labels;
    collect(level, labels);
    const std::string text = Localization::getLocalizedString("last_level");
    const auto found = std::find_if(labels.begin(), labels.end(),
                                    [&](const engine::Label* l) { return l->getString() == text; });
    ASSERT_NE(found, labels.end());
    const engine::Rect box = screenBox(*found);
    // The sentence is wider than the half-screen box and wraps; its lines stand about the middle.
    EXPECT_NEAR(box.origin.x + box.size.width / 2, 240, 1);
    EXPECT_EQ((*found)->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
}
