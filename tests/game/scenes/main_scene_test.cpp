// The main scene's pages, the back arrow and Escape, and the character in the decorative map.
#include "audio/Volumes.h"
#include "config/GameConfig.h"
#include "engine/platform/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "game/scenes/MenuHarness.h"
#include "objects/Player.h"
#include "objects/Prototypes.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"
#include "scenes/MainView.h"
#include "scenes/SettingsView.h"

namespace {

// Builds the main scene on a chosen page and checks which page is current, which views and arrow
// are visible, and which menu takes the keys. Most cases call open() and then drive the running
// scene with taps, key presses or showPage; the case for worlds outside the catalogue only creates
// scenes and never runs them. The saved character comes from the Gamedata singleton, so it is set
// before the scene is built.
class MainSceneTest : public MenuHarness {
protected:
    // createScene returns the engine scene that wraps the main scene, not a MainScene, so the
    // pointer is fetched from the running scene after one step.
    MainScene* open(MainSceneType type, int worldPage = LevelSelectView::_worldViewId) {
        run(MainScene::createScene(type, worldPage));
        step();
        return MainScene::getRunningMainScene();
    }
    static bool arrowShown(const MainScene* main) { return main->getBackButton()->isVisible(); }
};

}  // namespace

TEST_F(MainSceneTest, TheMainViewStartsTheMenuMusicWithoutTheArrow) {
    MainScene* main = open(MAIN_VIEW);
    EXPECT_EQ(main->getPage(), MAIN_VIEW);
    EXPECT_TRUE(main->getMainView()->isVisible());
    EXPECT_FALSE(arrowShown(main));
    EXPECT_EQ(audioRequests("playMusic audio/music_menu.mp3"), 1);
}

TEST_F(MainSceneTest, AWorldPageLeadsBackToTheOverviewAndThenToTheMainView) {
    MainScene* main = open(LEVEL_SELECT, 1);
    EXPECT_EQ(main->getLevelSelectView()->getPage(), 1);
    EXPECT_TRUE(arrowShown(main));
    EXPECT_FALSE(main->getMainView()->isVisible());

    // This tap moves only inside level select, from world page 1 to the overview, so getPage()
    // stays LEVEL_SELECT and the arrow stays up. It takes the second tap to leave for the main
    // view.
    tap(main->getBackButton());
    EXPECT_EQ(main->getPage(), LEVEL_SELECT);
    EXPECT_EQ(main->getLevelSelectView()->getPage(), LevelSelectView::_worldViewId);
    EXPECT_TRUE(arrowShown(main));

    tap(main->getBackButton());
    EXPECT_EQ(main->getPage(), MAIN_VIEW);
    EXPECT_TRUE(main->getMainView()->isVisible());
    EXPECT_FALSE(arrowShown(main));
}

TEST_F(MainSceneTest, EscapeIsTheBackArrowAndEndsTheGameOnTheMainView) {
    MainScene* main = open(MAIN_VIEW);
    main->showPage(SETTINGS);
    EXPECT_TRUE(arrowShown(main));
    press(engine::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(main->getPage(), MAIN_VIEW);
    EXPECT_FALSE(arrowShown(main));
    // The first Escape is used up by leaving the settings and must not also request the end; only
    // the second, pressed on the main view, may.
    EXPECT_FALSE(engine::Director::getInstance().isEndRequested());
    press(engine::KeyCode::KEY_ESCAPE);
    EXPECT_TRUE(engine::Director::getInstance().isEndRequested());
}

TEST_F(MainSceneTest, OnlyThePageShownListensToTheKeys) {
    MainScene* main = open(MAIN_VIEW);
    EXPECT_NE(main->getMainView()->getMenu()->getKeyboardSelection(), nullptr);
    main->showPage(SETTINGS);
    // A null keyboard selection marks a menu that is not listening. If the hidden menu kept one, a
    // single key press could act on two pages.
    EXPECT_EQ(main->getMainView()->getMenu()->getKeyboardSelection(), nullptr);
    EXPECT_NE(main->getSettingsView()->getMenu()->getKeyboardSelection(), nullptr);
    // Down and Enter on the settings page press its second button (music volume down), not a
    // main-view button.
    press(engine::KeyCode::KEY_DOWN_ARROW);
    press(engine::KeyCode::KEY_ENTER);
    EXPECT_EQ(getMusicVolumePercent(), 90);
    EXPECT_EQ(main->getPage(), SETTINGS);
}

TEST_F(MainSceneTest, AWorldOutsideTheCatalogueOpensTheOverviewAndAddsNoWorld) {
    const int worlds = GameConfig::getInstance().getWorldCount();
    // Worlds count from 0, so -1 and the world count itself are the nearest values outside the
    // range on either side.
    for (int page : {-1, worlds, 19, 99}) {
        SCOPED_TRACE(page);
        engine::Scene* scene = MainScene::createScene(LEVEL_SELECT, page);
        ASSERT_NE(scene, nullptr);
        // The scene is not run here, so the main scene is taken directly as the last child; this
        // relies on createScene adding it last.
        auto* main = dynamic_cast<MainScene*>(scene->getChildren().back());
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->getLevelSelectView()->getPage(), LevelSelectView::_worldViewId);
    }
    // Looking up a missing world must not insert it, which would raise the count above the one
    // taken before the loop.
    EXPECT_EQ(GameConfig::getInstance().getWorldCount(), worlds);
}

TEST_F(MainSceneTest, TheMapShowsTheSavedCharacterStandingIdle) {
    // Id 1 needs at least two prototypes; with fewer, the map would fall back to figure 0 and the
    // test would say nothing about the saved id.
    ASSERT_GE(Prototypes::getInstance().getPlayerCount(), 2);
    Gamedata::getInstance().setPlayerId(1);
    MainScene* main = open(MAIN_VIEW);
    std::vector<Player*> players;
    collect(main, players);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->getId(), 1);
    EXPECT_GT(players[0]->getNumberOfRunningActions(), 0u);
}

TEST_F(MainSceneTest, ASavedFigureThatNoLongerExistsShowsTheFirst) {
    // Valid ids run from 0 to the count minus 1, so with 4 prototypes this saves 7, and the map
    // must show figure 0.
    Gamedata::getInstance().setPlayerId(Prototypes::getInstance().getPlayerCount() + 3);
    MainScene* main = open(MAIN_VIEW);
    std::vector<Player*> players;
    collect(main, players);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0]->getId(), 0);
}
