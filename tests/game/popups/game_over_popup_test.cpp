// The end of a level: what a win unlocks, the stars shown, the next level, and indices outside
// the catalogue that must lead back to the level select instead of failing.
#include <algorithm>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "popups/GameOverPopup.h"
#include "popups/LevelInfoPopup.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"

namespace {

// Plays a level, ends it through gameOverCallback and examines the popup that then hangs below the
// scene. Levels of the catalogue go through win(); for indices outside it a test builds the popup
// or card itself on top of a valid running level. Earlier stars and unlocks are put into Gamedata
// before the level ends, since the popup is judged by how it treats them. A scene change takes
// several steps, so the running scene is read only after step(13).
class GameOverPopupTest : public MenuHarness {
protected:
    // Gives null when the level could not be started or no popup came up, so callers assert on the
    // result first. It also sets played, which tests need for the level's totals.
    GameOverPopup* win(int world, int level) {
        played = playLevel(world, level);
        if (played == nullptr) return nullptr;
        played->gameOverCallback(true);
        std::vector<GameOverPopup*> found;
        collect(played, found);
        return found.empty() ? nullptr : found.back();
    }
    // Collects the text of the labels below the node, so a test can look for a string without
    // knowing which label holds it.
    static std::vector<std::string> texts(engine::Node* popup) {
        std::vector<engine::Label*> labels;
        collect(popup, labels);
        std::vector<std::string> strings;
        for (const engine::Label* label : labels) strings.push_back(label->getString());
        return strings;
    }
    // Each star shown, left to right: earned (the gold star) or not (the outline).
    static std::vector<bool> stars(const GameOverPopup* popup) {
        std::vector<bool> earned;
        for (const engine::Sprite* star : popup->getStars()) {
            // Checked apart from the frame, because the frame says nothing about whether the star
            // is shown.
            EXPECT_TRUE(star->isVisible());
            // A frame other than the cache's entry for starSprite counts as unearned; the outline
            // itself is not compared.
            earned.push_back(star->getSpriteFrame() ==
                             engine::SpriteFrameCache::getInstance().getSpriteFrameByName(
                                 Constants::getInstance().starSprite));
        }
        return earned;
    }
    // Indices start at 0, so a catalogue of three worlds gives 2.
    static int lastWorld() { return GameConfig::getInstance().getWorldCount() - 1; }
    static int lastLevel(int world) { return GameConfig::getInstance().getLevelCountForWorld(world) - 1; }
    // Steps past the scene change, then expects the level select on the given page: a world's
    // index, or LevelSelectView::_worldViewId for the overview. A failing ASSERT here ends only
    // this helper, so checks after the call still run.
    void expectLevelSelectOf(int page) {
        step(13);
        MainScene* main = MainScene::getRunningMainScene();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->getPage(), LEVEL_SELECT);
        EXPECT_EQ(main->getLevelSelectView()->getPage(), page);
    }

    GameScene* played = nullptr;  // the level win() played
};

constexpr bool lit = true;
constexpr bool dark = false;

}  // namespace

TEST_F(GameOverPopupTest, AWinUnlocksTheNextLevelShowsItsStarsAndLeadsOn) {
    // An earlier result with the first and third star, code 101, which the win below has to
    // replace.
    Gamedata::getInstance().setStarMap(0, 0, true, false, true);
    GameOverPopup* over = win(0, 0);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(Gamedata::getInstance().isLevelUnlocked(0, 1));
    const std::vector<std::string> shown = texts(over);
    EXPECT_NE(std::find(shown.begin(), shown.end(), Localization::getLocalizedString("victory")),
              shown.end());
    // Won at once, with every coin and the enemy left and the full life: only the life star.
    // The earlier result (coins and life) is replaced, in the store and on the popup.
    ASSERT_GT(played->getCoinsTotal(), 0);
    // Coins and enemies must exist in the level, or the two dark stars expected next would prove
    // nothing.
    ASSERT_GT(played->getEnemiesTotal(), 0);
    EXPECT_EQ(stars(over), (std::vector<bool>{dark, dark, lit}));
    // The code has one decimal digit per star, the first star in the hundreds: 101 has become 1,
    // the life star alone.
    EXPECT_EQ(Gamedata::getInstance().getStarMap().at(0)[0], 1);
    ASSERT_EQ(over->getMenu()->getChildrenCount(), 2u);  // next, main menu
    tap(over->getMenu()->getChildren()[0]);
    step(13);
    ASSERT_NE(GameScene::getRunningLevel(), nullptr);
    EXPECT_EQ(GameScene::getRunningLevel()->getWorldID(), 0);
    EXPECT_EQ(GameScene::getRunningLevel()->getLevelID(), 1);
}

TEST_F(GameOverPopupTest, AWorldsLastLevelUnlocksTheNextWorldWhoseFirstLevelComesNext) {
    // With a single world there would be no next one to unlock.
    ASSERT_GE(lastWorld(), 1);
    GameOverPopup* over = win(0, lastLevel(0));
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(Gamedata::getInstance().isWorldUnlocked(1));
    EXPECT_EQ(stars(over).size(), 3u);
    // Calls the callback directly, without a button as sender.
    over->nextLevelCallback(nullptr);
    step(13);
    ASSERT_NE(GameScene::getRunningLevel(), nullptr);
    EXPECT_EQ(GameScene::getRunningLevel()->getWorldID(), 1);
    EXPECT_EQ(GameScene::getRunningLevel()->getLevelID(), 0);
}

TEST_F(GameOverPopupTest, TheLastLevelOfTheLastWorldEndsTheGameWithItsStarsButWithoutUnlockOrNext) {
    // Opens the last world before the snapshots are taken, so they hold the state that the win
    // must leave unchanged.
    Gamedata::getInstance().unlockWorld(lastWorld(), 1);
    Gamedata::getInstance().setStarMap(lastWorld(), lastLevel(lastWorld()), true, false, true);
    // A copy, so later changes in Gamedata cannot alter what the result is compared with.
    const std::vector<int32_t> worldsBefore = Gamedata::getInstance().getUnlockedWorlds();
    const auto levelsBefore = Gamedata::getInstance().getUnlockedLevels();
    GameOverPopup* over = win(lastWorld(), lastLevel(lastWorld()));
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(Gamedata::getInstance().getUnlockedWorlds(), worldsBefore);
    EXPECT_EQ(Gamedata::getInstance().getUnlockedLevels(), levelsBefore);
    const std::vector<std::string> shown = texts(over);
    for (const char* key : {"victory", "last_level"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), Localization::getLocalizedString(key)), shown.end())
            << key;
    }
    // The finishing win shows its stars like every other (the level scene stored this play's).
    int first = 0, second = 0, third = 0;
    // The outputs start at 0 because getStarsForLevel leaves those of unearned stars untouched.
    Gamedata::getInstance().getStarsForLevel(lastWorld(), lastLevel(lastWorld()), first, second, third);
    // The expected stars are read back rather than written out, so the check does not depend on
    // the last level's coins and enemies.
    EXPECT_EQ(stars(over), (std::vector<bool>{first == 1, second == 1, third == 1}));
    ASSERT_EQ(over->getMenu()->getChildrenCount(), 1u);  // main menu only
    tap(over->getMenu()->getChildren()[0]);
    expectLevelSelectOf(lastWorld());
}

TEST_F(GameOverPopupTest, ALostLevelShowsTheStarsOfEarlierWins) {
    Gamedata::getInstance().setStarMap(0, 0, false, true, false);
    GameScene* scene = playLevel(0, 0);
    ASSERT_NE(scene, nullptr);
    scene->gameOverCallback(false);
    // win() cannot serve here, as it ends the level with true.
    std::vector<GameOverPopup*> found;
    collect(scene, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(stars(found[0]), (std::vector<bool>{dark, lit, dark}));
    EXPECT_FALSE(Gamedata::getInstance().isLevelUnlocked(0, 1));
}

TEST_F(GameOverPopupTest, ALevelOutsideTheCatalogueGoesBackToTheLevelSelect) {
    GameScene* scene = playLevel(0, 0);
    ASSERT_NE(scene, nullptr);
    // Compared again at the end: asking for a missing index must not add a world to the catalogue.
    const int worlds = GameConfig::getInstance().getWorldCount();
    // World 0 exists and only level 99 does not, so the way back leads to page 0.
    GameOverPopup* over = GameOverPopup::create(scene, true, 0, 99);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getMenu()->getChildrenCount(), 1u);  // nothing to unlock, no next
    // A world past the end must not pass for a finished game.
    EXPECT_FALSE(over->playerHasWonTheGame(worlds + 2, 0));
    over->nextLevelCallback(nullptr);
    expectLevelSelectOf(0);
    EXPECT_EQ(GameConfig::getInstance().getWorldCount(), worlds);
}

TEST_F(GameOverPopupTest, NextAfterAWorldOutsideTheCatalogueOpensTheOverview) {
    GameScene* scene = playLevel(0, 0);
    ASSERT_NE(scene, nullptr);
    const int worlds = GameConfig::getInstance().getWorldCount();
    // The last valid index is worlds - 1, so here the world itself is missing and the overview
    // takes the place of a world's page.
    GameOverPopup* over = GameOverPopup::create(scene, true, worlds + 1, 0);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getMenu()->getChildrenCount(), 1u);
    over->nextLevelCallback(nullptr);
    expectLevelSelectOf(LevelSelectView::_worldViewId);
    EXPECT_EQ(GameConfig::getInstance().getWorldCount(), worlds);
}

TEST_F(GameOverPopupTest, ACardForALevelOutsideTheCatalogueGoesBackToTheLevelSelect) {
    GameScene* scene = playLevel(0, 0);
    ASSERT_NE(scene, nullptr);
    // No button is pressed: once the card is in the scene, stepping alone must lead back to the
    // page of world 0.
    scene->addChild(LevelInfoPopup::create(scene, 0, 99), 12);
    step();
    expectLevelSelectOf(0);
}
