// The popups over a running level: pause with its switches and keys, the card, the revive offer
// and the end of the level, on the shipped content.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Languages.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/scenes/MenuHarness.h"
#include "level/GameScene.h"
#include "objects/Player.h"
#include "popups/GameOverPopup.h"
#include "popups/LevelInfoPopup.h"
#include "popups/PausePopup.h"
#include "popups/RevivePopup.h"
#include "progress/Gamedata.h"
#include "scenes/LevelSelectView.h"
#include "support/TestSupport.h"
#include "scenes/MainScene.h"

namespace {

// Opens popups over a running level by callback or by a fall, works them with taps and keys, and
// checks the effect on the level, Gamedata, the stored settings and the audio requests. After a
// way out is tapped, finishTransition() has to run before the new scene is fetched. From then on
// the old level pointer serves only to show that a different scene is running.
class PopupTest : public MenuHarness {
protected:
    // Searches below the level running at the time of the call and gives the last match, or null
    // if there is none. After a scene change it therefore looks in the new level.
    template <typename T>
    T* popup() const {
        std::vector<T*> found;
        collect(GameScene::getRunningLevel(), found);
        return found.empty() ? nullptr : found.back();
    }
    // Pushes the player below the map, as a fall does.
    void fall(GameScene* level) {
        level->getPlayer()->setPositionY(-10);
        // One step more than framesForADeath, so that what follows the death, the revive offer or
        // the end popup, is open when fall() returns.
        step(1 + testing_support::framesForADeath);
    }
    // Where the running scene is once the short fade has swapped it.
    void finishTransition() { step(13); }
};

}  // namespace

TEST_F(PopupTest, ResumeHandsBackOnceAndRemovesThePopup) {
    GameScene* level = playLevel(0, 0);
    ASSERT_NE(level, nullptr);
    level->menuPauseCallback(nullptr);
    PausePopup* pause = popup<PausePopup>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(level->isPaused());
    level->menuPauseCallback(nullptr);  // a second pause while one is open opens nothing
    std::vector<PausePopup*> open;
    collect(level, open);
    EXPECT_EQ(open.size(), 1u);
    // Button 0 resumes, button 1 restarts and button 2 leads to the main menu; other tests rely on
    // the same order.
    tap(pause->getButtons().at(0));
    EXPECT_FALSE(level->isPaused());
    // The level must run again right after the tap, while the popup is looked for only after a
    // step.
    step();
    EXPECT_EQ(popup<PausePopup>(), nullptr);
}

TEST_F(PopupTest, RestartStartsTheSameLevelAndMainMenuOpensItsWorldsLevelSelect) {
    // Neither index is 0, so a restart or a level select that fell back to the first world or
    // level would be noticed.
    GameScene* level = playLevel(1, 2);
    ASSERT_NE(level, nullptr);
    level->menuPauseCallback(nullptr);
    tap(popup<PausePopup>()->getButtons().at(1));
    finishTransition();
    ASSERT_NE(GameScene::getRunningLevel(), nullptr);
    // A restart builds a new scene, so the indices match but the object differs.
    EXPECT_NE(GameScene::getRunningLevel(), level);
    EXPECT_EQ(GameScene::getRunningLevel()->getWorldID(), 1);
    EXPECT_EQ(GameScene::getRunningLevel()->getLevelID(), 2);

    // As many steps as the card test needs (239 + 2) to find its level released, so the pause is
    // asked of a level that is running.
    step(241);
    GameScene::getRunningLevel()->menuPauseCallback(nullptr);
    tap(popup<PausePopup>()->getButtons().at(2));
    finishTransition();
    MainScene* main = MainScene::getRunningMainScene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getPage(), LEVEL_SELECT);
    EXPECT_EQ(main->getLevelSelectView()->getPage(), 1);
    EXPECT_GE(audioRequests("playMusic audio/music_menu.mp3"), 1);
}

TEST_F(PopupTest, TheMusicSwitchPausesAndResumesAndIsStored) {
    GameScene* level = playLevel(0, 0);
    level->menuPauseCallback(nullptr);
    PausePopup* pause = popup<PausePopup>();
    tap(pause->getMusicButton());
    EXPECT_EQ(audioRequests("pauseMusic"), 1);
    EXPECT_TRUE(showsFrame(pause->getMusicButton(), Constants::getInstance().musicOffButtonSprite));
    // The default is the opposite of the expected value, so a key that was never stored fails the
    // check instead of passing by its default. The read after switching on does the same with
    // false.
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("sound_music", true));
    tap(pause->getMusicButton());
    EXPECT_EQ(audioRequests("resumeMusic"), 1);
    EXPECT_TRUE(showsFrame(pause->getMusicButton(), Constants::getInstance().musicOnButtonSprite));
    EXPECT_TRUE(engine::SettingsStore::getInstance().getBoolForKey("sound_music", false));
    tap(pause->getFxButton());
    EXPECT_FALSE(Gamedata::getInstance().getAudioFxEnabled());
    EXPECT_TRUE(showsFrame(pause->getFxButton(), Constants::getInstance().fxOffButtonSprite));
    EXPECT_NE(popup<PausePopup>(), nullptr);  // the switches leave the popup open
}

TEST_F(PopupTest, MusicSwitchedOnInAPauseOfALevelBegunSilentStartsTheWorldsTrack) {
    // Switched off before the level begins, so the world's track has not been requested when the
    // pause opens.
    Gamedata::getInstance().setMusicEnabled(false);
    GameScene* level = playLevel(1, 0);
    // The catalogue names the track without its extension, which is added to match the request.
    const std::string track = "playMusic " + GameConfig::getInstance().getMusicForWorld(1) + ".mp3";
    ASSERT_EQ(audioRequests(track), 0);
    level->menuPauseCallback(nullptr);
    tap(popup<PausePopup>()->getMusicButton());
    EXPECT_EQ(audioRequests(track), 1);
    // No track was started that could be resumed, so the switch has to request a new one.
    EXPECT_EQ(audioRequests("resumeMusic"), 0);
}

TEST_F(PopupTest, TheEndPopupIsNamedByTheOutcome) {
    // Each outcome gets a level of its own, so the second round cannot find the popup of the
    // first.
    for (const bool won : {true, false}) {
        GameScene* level = playLevel(0, 0);
        level->gameOverCallback(won);
        ASSERT_NE(popup<GameOverPopup>(), nullptr);
        EXPECT_EQ(popup<GameOverPopup>()->getName(), won ? "level won" : "level lost");
    }
}

TEST_F(PopupTest, ThePauseKeysWalkTheButtonsWrappingAndEnterActivates) {
    GameScene* level = playLevel(0, 0);
    level->menuPauseCallback(nullptr);
    PausePopup* pause = popup<PausePopup>();
    // The walk depends on this count: going up from index 0 must wrap to 4.
    ASSERT_EQ(pause->getButtons().size(), 5u);
    EXPECT_TRUE(pause->getButtons()[0]->isSelected());
    // Each move starts where the last one ended: up from 0 wraps to 4, S wraps back to 0, down
    // gives 1, W returns to 0, and A leaves the selection alone.
    const std::pair<engine::KeyCode, int> moves[] = {
        {engine::KeyCode::KEY_UP_ARROW, 4}, {engine::KeyCode::KEY_S, 0}, {engine::KeyCode::KEY_DOWN_ARROW, 1},
        {engine::KeyCode::KEY_W, 0},        {engine::KeyCode::KEY_A, 0},
    };
    for (const auto& [key, index] : moves) {
        press(key);
        EXPECT_EQ(pause->getSelectedIndex(), index);
        // Checks all five buttons, so a button left selected by an earlier move is caught.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(pause->getButtons()[i]->isSelected(), i == index) << i;
    }
    // The walk ended on index 0, the resume button, so the level runs again.
    press(engine::KeyCode::KEY_RETURN);
    EXPECT_FALSE(level->isPaused());
}

TEST_F(PopupTest, TheCardHoldsTheLevelForFourSecondsAndSoundsOnce) {
    // Runs the scene directly instead of through playLevel, so the test begins with the card up.
    engine::Scene* scene = GameScene::createScene(0, 0);
    run(scene);
    GameScene* level = GameScene::getRunningLevel();
    ASSERT_NE(popup<LevelInfoPopup>(), nullptr);
    EXPECT_EQ(audioRequests("playEffect audio/start.mp3"), 1);
    // Four seconds are 240 steps at 60 a second. After 239 the level is still held with its clock
    // at 0, and two more steps take it past the limit.
    step(239);
    EXPECT_TRUE(level->isPaused());
    EXPECT_DOUBLE_EQ(level->getElapsedTime(), 0);
    step(2);
    EXPECT_FALSE(level->isPaused());
    step(10);
    EXPECT_GT(level->getElapsedTime(), 0);
    EXPECT_EQ(popup<LevelInfoPopup>(), nullptr);
    // Still one request: the sound belongs to the card's start and is not repeated when the level
    // begins.
    EXPECT_EQ(audioRequests("playEffect audio/start.mp3"), 1);
}

// Every place that names the world and the level reads them in the player's language.
TEST_F(PopupTest, TheCardPauseAndEndNameTheWorldAndLevelInThePlayersLanguage) {
    switchLanguage("de");
    // Compares a label's whole text, so a name inside a longer line does not count. The card has
    // separate labels for world and level, while the pause and end popups join them with a dash.
    const auto shows = [](engine::Node* root, const std::string& text) {
        std::vector<engine::Label*> labels;
        collect(root, labels);
        return std::any_of(labels.begin(), labels.end(),
                           [&](const engine::Label* label) { return label->getString() == text; });
    };
    run(GameScene::createScene(0, 0));
    EXPECT_TRUE(shows(popup<LevelInfoPopup>(), "Wiesenhügel"));
    EXPECT_TRUE(shows(popup<LevelInfoPopup>(), "Erste Schritte"));
    GameScene* level = playLevel(0, 0);
    ASSERT_NE(level, nullptr);
    level->menuPauseCallback(nullptr);
    EXPECT_TRUE(shows(popup<PausePopup>(), "Wiesenhügel - Erste Schritte"));
    level = playLevel(0, 0);
    level->gameOverCallback(true);
    EXPECT_TRUE(shows(popup<GameOverPopup>(), "Wiesenhügel - Erste Schritte"));
    run(MainScene::createScene(LEVEL_SELECT, 1));
    step(12);
    EXPECT_TRUE(shows(MainScene::getRunningMainScene()->getLevelSelectView(), "Frostgipfel"));
    switchLanguage("en");
}

TEST_F(PopupTest, ALevelStartedElsewhereIsNotStartedAgainByItsCard) {
    run(GameScene::createScene(0, 0));
    GameScene* level = GameScene::getRunningLevel();
    // Resumes with the card's own code while the card is still up; the card must be gone at once,
    // without a step.
    level->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    EXPECT_EQ(popup<LevelInfoPopup>(), nullptr);
    level->menuPauseCallback(nullptr);
    // More than the card's 240 steps, so a countdown still running would have released the pause
    // by now.
    step(300);
    EXPECT_TRUE(level->isPaused());
}

TEST_F(PopupTest, ReviveTakesThePriceAndRaisesIt) {
    // Enough for one revive at 20: 25 - 20 leaves 5, and the price doubles to 40.
    Gamedata::getInstance().setPlayerTotalCash(25);
    GameScene* level = playLevel(0, 0);
    fall(level);
    RevivePopup* revive = popup<RevivePopup>();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(revive->getButtons().empty());  // walked by its menu's own keys
    press(engine::KeyCode::KEY_DOWN_ARROW);     // nothing from the pause handler
    // This index belongs to the pause handler, which has no buttons here, so it stays 0 while the
    // menu moves its own selection.
    EXPECT_EQ(revive->getSelectedIndex(), 0);
    press(engine::KeyCode::KEY_UP_ARROW);  // back to "revive" in the menu
    press(engine::KeyCode::KEY_ENTER);
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 5);
    EXPECT_EQ(Gamedata::getInstance().getPlayerReviveCash(), 40);
    step();
    EXPECT_EQ(popup<RevivePopup>(), nullptr);
}

TEST_F(PopupTest, RestartFromTheReviveOfferCostsNothing) {
    Gamedata::getInstance().setPlayerTotalCash(25);
    GameScene* level = playLevel(0, 0);
    fall(level);
    // The second menu entry restarts; the first one is the revive.
    tap(popup<RevivePopup>()->getMenu()->getChildren().at(1));
    finishTransition();
    EXPECT_NE(GameScene::getRunningLevel(), level);
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 25);
    // No revive was bought, so the price stays at 20.
    EXPECT_EQ(Gamedata::getInstance().getPlayerReviveCash(), 20);
}

TEST_F(PopupTest, WithoutEnoughMoneyTheLevelEndsLostWithRestartAndMainMenu) {
    // One short of the price of 20, so no offer is made and the end popup follows the death.
    Gamedata::getInstance().setPlayerTotalCash(19);
    GameScene* level = playLevel(0, 0);
    fall(level);
    EXPECT_EQ(popup<RevivePopup>(), nullptr);
    GameOverPopup* over = popup<GameOverPopup>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getMenu()->getChildrenCount(), 2u);
    EXPECT_FALSE(Gamedata::getInstance().isLevelUnlocked(0, 1));
    tap(over->getMenu()->getChildren().at(0));
    finishTransition();
    EXPECT_NE(GameScene::getRunningLevel(), level);
}

TEST_F(PopupTest, GoingToTheBackgroundLeavesEveryPopupHoldingTheLevel) {
    // Covers the price of 20; with less, the fall would end the level instead of opening the
    // offer.
    Gamedata::getInstance().setPlayerTotalCash(50);
    // The pause, the revive offer and the card each still hold the level afterwards: the level's
    // clock stands and only the popup hears the keys.
    struct Case {
        const char* popup;
        std::function<void(GameScene*)> open;
    };
    const std::vector<Case> cases = {
        {"pause", [](GameScene* level) { level->menuPauseCallback(nullptr); }},
        {"revive", [this](GameScene* level) { fall(level); }},
    };
    for (const Case& c : cases) {
        GameScene* level = playLevel(0, 0);
        c.open(level);
        ASSERT_TRUE(level->isPaused()) << c.popup;
        // Read once the popup is open, so only what happens after going to the background can
        // change it.
        const double clock = level->getElapsedTime();
        const float x = level->getPlayer()->getPositionX();
        level->applicationDidEnterBackground();
        press(engine::KeyCode::KEY_RIGHT_ARROW);
        step(30);
        EXPECT_TRUE(level->isPaused()) << c.popup;
        // Compared exactly, since a held clock must not advance even by one frame.
        EXPECT_EQ(level->getElapsedTime(), clock) << c.popup;
        EXPECT_EQ(level->getPlayer()->getPositionX(), x) << c.popup;
        std::vector<Popup*> popups;
        collect(level, popups);
        // Collected by the base class, so a pause popup stacked on the open one would be counted
        // too.
        EXPECT_EQ(popups.size(), 1u) << c.popup;
    }
}

TEST_F(PopupTest, ACardInterruptedByTheBackgroundStillStartsTheLevelOnTime) {
    run(GameScene::createScene(0, 0));
    GameScene* level = GameScene::getRunningLevel();
    // A quarter of the card's 240 steps has passed when the background interrupts it.
    step(60);
    level->applicationDidEnterBackground();
    step(30);
    EXPECT_TRUE(level->isPaused());
    EXPECT_NE(popup<LevelInfoPopup>(), nullptr);
    // 60 + 30 + 160 makes 250 steps, past the card's 240. A card that began anew at the
    // interruption would hold the level until step 300.
    step(160);
    EXPECT_FALSE(level->isPaused());
    EXPECT_EQ(popup<LevelInfoPopup>(), nullptr);
}

TEST_F(PopupTest, ASecondTapOnAWayOutBuildsNoSecondScene) {
    GameScene* level = playLevel(0, 0);
    level->menuPauseCallback(nullptr);
    PausePopup* pause = popup<PausePopup>();
    // Counted before the taps, so that stops requested earlier do not matter.
    const int stops = audioRequests("stopMusic");
    tap(pause->getButtons().at(1));
    tap(pause->getButtons().at(1));
    // Tapped before the fade has swapped the scene: the first tap has already decided, so neither
    // the second restart nor the main menu may act.
    tap(pause->getButtons().at(2));
    EXPECT_EQ(audioRequests("stopMusic"), stops + 1);
    // The menu's music was not requested, which shows that the main menu tap had no effect.
    EXPECT_EQ(audioRequests("playMusic audio/music_menu.mp3"), 0);
    finishTransition();
    ASSERT_NE(GameScene::getRunningLevel(), nullptr);
    EXPECT_NE(GameScene::getRunningLevel(), level);
}
