// What a player sees on the smallest screen: nothing overlaps, nothing is too small to read.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "config/GameConfig.h"
#include "config/Languages.h"
#include "config/Localization.h"
#include "config/ShownNames.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "objects/Player.h"
#include "popups/GameOverPopup.h"
#include "progress/Gamedata.h"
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
    const auto* play = dynamic_cast<engine::MenuItemSprite*>(view->getMenu()->getChildren().front());
    ASSERT_NE(play, nullptr);
    ASSERT_NE(view->getTitle(), nullptr);
    EXPECT_GE(screenBox(view->getTitle()).getMinY(), chosenBox(play).getMaxY());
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

TEST_F(ScreenLayoutTest, AHintStandsOnAPanelThatHoldsItsText) {
    // The first level's first hint stands next to the player's start.
    GameScene* level = playLevel(0, 0);
    ASSERT_NE(level, nullptr);
    engine::Label* hint = level->getTutorialLabel();
    ASSERT_TRUE(hint->isVisible());
    const engine::Node* backing = hint->getChildByName("backing");
    ASSERT_NE(backing, nullptr);
    const engine::Rect text = screenBox(hint);
    const engine::Rect panel = screenBox(backing);
    EXPECT_LT(panel.getMinX(), text.getMinX());
    EXPECT_GT(panel.getMaxX(), text.getMaxX());
    EXPECT_LT(panel.getMinY(), text.getMinY());
    EXPECT_GT(panel.getMaxY(), text.getMaxY());
    EXPECT_EQ(hint->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_GE(hint->getFontSize(), 12);  // read on the smallest screen, as the clock is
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

// Every scene and popup at window shapes from a small landscape phone to a tall portrait window
// and a 21:9 screen: every button and text stands inside the visible area, and no two buttons
// overlap.
namespace {

// Visible, and not slid wholly off the screen (a page that left) nor inside a scroll view,
// whose clip shows only part of what it holds.
bool shownOnScreen(const engine::Node* node) {
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    const engine::Rect box = screenBox(node);
    if (box.getMaxX() <= 0 || box.getMinX() >= visible.width || box.getMaxY() <= 0 ||
        box.getMinY() >= visible.height)
        return false;
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible() || node->getOpacity() == 0 || dynamic_cast<const engine::ScrollView*>(node))
            return false;
    return true;
}

// The box a button takes at its largest, chosen with the keys.
engine::Rect largestBox(const engine::MenuItem* item) {
    if (const auto* sprite = dynamic_cast<const engine::MenuItemSprite*>(item)) return chosenBox(sprite);
    const engine::Rect box = screenBox(item);
    // A text button grows by a fifth when chosen, about its centre.
    const float dx = 0.1f * box.size.width;
    const float dy = 0.1f * box.size.height;
    return {box.origin.x - dx, box.origin.y - dy, box.size.width + 2 * dx, box.size.height + 2 * dy};
}

bool insideButton(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (dynamic_cast<const engine::MenuItem*>(node)) return true;
    return false;
}

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ", " +
           std::to_string(r.size.width) + " x " + std::to_string(r.size.height) + ")";
}

class ScreenShapesTest : public MenuHarness, public ::testing::WithParamInterface<engine::Size> {
protected:
    void SetUp() override { setUpWindow(GetParam()); }

    // `labelsClear`: also no text of the screen's own runs into a button, even a chosen one.
    void expectLaidOut(const std::string& screen, const engine::Node* skipped = nullptr,
                       bool labelsClear = false) {
        SCOPED_TRACE(screen);
        engine::Node* root = engine::Director::getInstance().getRunningScene();
        ASSERT_NE(root, nullptr);
        const engine::Size visible = engine::Director::getInstance().getVisibleSize();
        const engine::Rect screenRect(-0.5f, -0.5f, visible.width + 1, visible.height + 1);
        std::vector<engine::MenuItem*> all;
        collect(root, all);
        std::vector<engine::MenuItem*> items;
        for (engine::MenuItem* item : all)
            if (shownOnScreen(item)) items.push_back(item);
        EXPECT_FALSE(items.empty());
        for (size_t i = 0; i < items.size(); ++i) {
            const engine::Rect box = largestBox(items[i]);
            EXPECT_TRUE(screenRect.containsPoint(box.origin) &&
                        screenRect.containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())))
                << "button " << i << " at " << describe(box) << " leaves the screen";
            for (size_t j = 0; j < i; ++j) {
                const engine::Rect a = screenBox(items[i]);
                const engine::Rect b = screenBox(items[j]);
                const bool apart = a.getMaxX() <= b.getMinX() + 0.5f || b.getMaxX() <= a.getMinX() + 0.5f ||
                                   a.getMaxY() <= b.getMinY() + 0.5f || b.getMaxY() <= a.getMinY() + 0.5f;
                EXPECT_TRUE(apart) << "buttons " << j << " " << describe(b) << " and " << i << " "
                                   << describe(a) << " overlap";
            }
        }
        std::vector<engine::Label*> labels;
        collect(root, labels);
        for (const engine::Label* label : labels) {
            if (!shownOnScreen(label) || label->getString().empty()) continue;
            bool inSkipped = false;
            for (const engine::Node* n = label; n != nullptr; n = n->getParent()) inSkipped |= n == skipped;
            if (inSkipped) continue;
            const engine::Rect box = screenBox(label);
            EXPECT_TRUE(screenRect.containsPoint(box.origin) &&
                        screenRect.containsPoint(engine::Vec2(box.getMaxX(), box.getMaxY())))
                << "\"" << label->getString() << "\" at " << describe(box) << " leaves the screen";
            if (!labelsClear || insideButton(label)) continue;
            for (const engine::MenuItem* item : items) {
                const engine::Rect button = largestBox(item);
                EXPECT_FALSE(box.intersectsRect(button))
                    << "\"" << label->getString() << "\" at " << describe(box) << " runs into button "
                    << describe(button);
            }
        }
    }

    void openMenu(MainSceneType type, int world = LevelSelectView::_worldViewId) {
        run(MainScene::createScene(type, world));
        step(90);  // past the pages' slides and fades
    }

    // The level, with its map (whose hints scroll with it) left out of the checks.
    GameScene* openLevel(int world, int level) {
        GameScene* scene = playLevel(world, level);
        EXPECT_NE(scene, nullptr);
        return scene;
    }
};

}  // namespace

TEST_P(ScreenShapesTest, EveryScreenFitsAndNoButtonsOverlap) {
    openMenu(MAIN_VIEW);
    expectLaidOut("main view");
    openMenu(SETTINGS);
    expectLaidOut("settings", nullptr, true);
    openMenu(LEVEL_SELECT);
    expectLaidOut("world overview");
    openMenu(LEVEL_SELECT, 0);
    expectLaidOut("levels of world 0");

    run(GameScene::createScene(0, 0));
    step(90);  // the card has come down
    expectLaidOut("level card", GameScene::getRunningLevel()->getGameLayer());

    GameScene* level = openLevel(0, 0);
    ASSERT_NE(level, nullptr);
    expectLaidOut("level");
    level->menuPauseCallback(nullptr);
    expectLaidOut("pause", level->getGameLayer());

    Gamedata::getInstance().setPlayerTotalCash(50);
    level = openLevel(0, 0);
    level->getPlayer()->setPositionY(-10);
    step();
    expectLaidOut("revive", level->getGameLayer());

    for (const bool won : {true, false}) {
        level = openLevel(0, 0);
        level->gameOverCallback(won);
        expectLaidOut(won ? "won" : "lost", level->getGameLayer());
    }
    GameConfig& config = GameConfig::getInstance();
    const int lastWorld = config.getWorldCount() - 1;
    level = openLevel(lastWorld, config.getLevelCountForWorld(lastWorld) - 1);
    level->gameOverCallback(true);
    expectLaidOut("the last win", level->getGameLayer());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapesTest,
                         ::testing::Values(engine::Size(480, 320), engine::Size(800, 600),
                                           engine::Size(1024, 600), engine::Size(1280, 720),
                                           engine::Size(1920, 1080), engine::Size(2560, 1080),
                                           engine::Size(700, 900), engine::Size(600, 1000)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// The settings' labels in every language, whose translations run longest in the narrowest windows.
class SettingsLanguagesTest : public ScreenShapesTest {};

TEST_P(SettingsLanguagesTest, NoLabelRunsIntoItsControlsInAnyLanguage) {
    for (const LanguageEntry& language : shippedLanguages()) {
        switchLanguage(language.code);
        openMenu(SETTINGS);
        expectLaidOut("settings in " + language.code, nullptr, true);
    }
    switchLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsLanguagesTest,
                         ::testing::Values(engine::Size(480, 320), engine::Size(600, 1000)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// The world and level names in every language, in the smallest and the narrowest window: the
// world overview and the level that names its world and itself longest, on its card and in its
// pause.
class NamesLanguagesTest : public ScreenShapesTest {};

TEST_P(NamesLanguagesTest, TheLongestNamesFitInEveryLanguage) {
    GameConfig& config = GameConfig::getInstance();
    for (const LanguageEntry& language : shippedLanguages()) {
        switchLanguage(language.code);
        SCOPED_TRACE(language.code);
        openMenu(LEVEL_SELECT);
        expectLaidOut("world overview");
        int world = 0;
        int level = 0;
        size_t longest = 0;
        for (int w = 0; w < config.getWorldCount(); ++w) {
            for (int l = 0; l < config.getLevelCountForWorld(w); ++l) {
                const size_t length = shownWorldName(w).size() + shownLevelName(w, l).size();
                if (length > longest) std::tie(longest, world, level) = std::tie(length, w, l);
            }
        }
        run(GameScene::createScene(world, level));
        step(90);  // the card has come down
        expectLaidOut("card of " + shownLevelName(world, level),
                      GameScene::getRunningLevel()->getGameLayer());
        std::vector<engine::Label*> labels;
        collect(GameScene::getRunningLevel(), labels);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const engine::Label* label) {
            return label->getString() == shownLevelName(world, level) && shownOnScreen(label);
        }));
        GameScene* scene = openLevel(world, level);
        ASSERT_NE(scene, nullptr);
        scene->menuPauseCallback(nullptr);
        expectLaidOut("pause of " + shownLevelName(world, level), scene->getGameLayer());
    }
    switchLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Windows, NamesLanguagesTest,
                         ::testing::Values(engine::Size(480, 320), engine::Size(600, 1000)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

// A window resized while a page or a level is shown: the menus, the HUD and an open popup are
// laid out again for the new shape.
class LiveResizeTest : public ScreenShapesTest {};

TEST_P(LiveResizeTest, AResizedWindowLaysTheMenusTheLevelAndItsPopupOutAgain) {
    const engine::Size other(700, 900);
    engine::Director& director = engine::Director::getInstance();
    openMenu(LEVEL_SELECT, 0);
    director.setFrameSize(other);
    step(90);
    expectLaidOut("levels of world 0, resized");
    EXPECT_EQ(MainScene::getRunningMainScene()->getLevelSelectView()->getPage(), 0);

    director.setFrameSize(GetParam());
    GameScene* level = openLevel(0, 0);
    ASSERT_NE(level, nullptr);
    level->menuPauseCallback(nullptr);
    director.setFrameSize(other);
    step(2);
    expectLaidOut("pause, resized", level->getGameLayer());
}

INSTANTIATE_TEST_SUITE_P(Windows, LiveResizeTest, ::testing::Values(engine::Size(1280, 720)),
                         [](const ::testing::TestParamInfo<engine::Size>&) {
                             return std::string("from1280x720");
                         });
