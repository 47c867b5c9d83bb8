// The main view's buttons and the one-time rewards of the sharing targets.
#include <limits>

#include "app/GameApplication.h"
#include "config/GameConfig.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/scenes/MenuHarness.h"
#include "progress/Gamedata.h"
#include "scenes/MainScene.h"
#include "scenes/MainView.h"

namespace {

// Taps the main view's buttons by their position in its menu and follows the effects through the
// page shown, the addresses opened, the cash in Gamedata, the settings store and the flying
// reward. Cash is set before the view is opened, so that the balance label starts from a known
// amount.
class MainViewTest : public MenuHarness {
protected:
    MainScene* open() {
        run(MainScene::createScene(MAIN_VIEW));
        step();
        return MainScene::getRunningMainScene();
    }
    // Play, the sharing buttons, settings.
    static engine::MenuItem* button(MainScene* main, size_t index) {
        // The menu's child order is the contract here: 0 is play, the sharing targets follow in
        // config order, and settings comes last. An index past the end, or a child that is no menu
        // item, gives null.
        const std::vector<engine::Node*>& items = main->getMainView()->getMenu()->getChildren();
        return index < items.size() ? dynamic_cast<engine::MenuItem*>(items[index]) : nullptr;
    }
};

}  // namespace

TEST_F(MainViewTest, PlayAndSettingsOpenTheirPages) {
    MainScene* main = open();
    // With 3 targets, play is 0, the targets are 1 to 3 and settings is 4, hence the size plus 1.
    const size_t settings = GameConfig::getInstance().getSharingconfig().size() + 1;
    tap(button(main, settings));
    EXPECT_EQ(main->getPage(), SETTINGS);
    // Returns to the main view so that play can be tapped. This is a direct call and not a tap, so
    // it adds no click to the count below.
    main->menuExitCallback(nullptr);
    tap(button(main, 0));
    EXPECT_EQ(main->getPage(), LEVEL_SELECT);
    EXPECT_EQ(audioRequests("playEffect audio/button.mp3"), 2);  // each tap clicks
}

TEST_F(MainViewTest, ASharingTargetOpensItsAddressEveryTimeAndRewardsOnce) {
    const std::vector<SharingConfig> targets = GameConfig::getInstance().getSharingconfig();
    ASSERT_FALSE(targets.empty());
    Gamedata::getInstance().setPlayerTotalCash(10);
    MainScene* main = open();
    tap(button(main, 1));
    tap(button(main, 1));
    EXPECT_EQ(application->getOpenedURLs(), (std::vector<std::string>{targets[0].url, targets[0].url}));
    // With a reward of 50 the first tap takes the balance from 10 to 60, and the second leaves it
    // there although the address opens again.
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 10 + targets[0].reward);
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    // The key really begins with a space and has to match exactly. The default of -1 makes a
    // missing entry fail instead of passing for a balance.
    EXPECT_EQ(store.getIntegerForKey(" player_cash", -1), 10 + targets[0].reward);
    EXPECT_TRUE(store.getBoolForKey("rewards" + targets[0].title, false));
}

TEST_F(MainViewTest, AnAddressThatDidNotOpenEarnsNoReward) {
    const std::string title = GameConfig::getInstance().getSharingconfig().at(0).title;
    Gamedata::getInstance().setPlayerTotalCash(10);
    application->setOpenURLFailing(true);
    tap(button(open(), 1));
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), 10);
    EXPECT_FALSE(Gamedata::getInstance().getSharingReward(title));
    EXPECT_FALSE(engine::SettingsStore::getInstance().getBoolForKey("rewards" + title, false));
}

TEST_F(MainViewTest, ARewardOnTheMostMoneyKeepsItInsteadOfWrapping) {
    // A reward of 0 would leave the balance at the maximum without ever reaching the limit.
    ASSERT_GT(GameConfig::getInstance().getSharingconfig().at(0).reward, 0);
    // Adding even 1 to the largest int is signed overflow, which is undefined in C++, so the limit
    // has to be applied before the sum is formed.
    Gamedata::getInstance().setPlayerTotalCash(std::numeric_limits<int>::max());
    tap(button(open(), 1));
    EXPECT_EQ(Gamedata::getInstance().getPlayerTotalCash(), std::numeric_limits<int>::max());
}

TEST_F(MainViewTest, AGrantedRewardFliesIntoTheBalanceOnceAndItsLabelGoes) {
    const SharingConfig target = GameConfig::getInstance().getSharingconfig().at(0);
    ASSERT_GT(target.reward, 0);
    Gamedata::getInstance().setPlayerTotalCash(5);
    MainScene* main = open();
    MainView* view = main->getMainView();
    ASSERT_NE(view->getBalanceLabel(), nullptr);
    EXPECT_EQ(view->getBalanceLabel()->getString(), "5");
    tap(button(main, 1));
    // Reward labels are indexed by target and buttons by menu position, so label 0 belongs to
    // button 1. It hides at once, while a separate node named "reward" makes the flight.
    EXPECT_FALSE(view->getRewardLabels()[0]->isVisible());
    const engine::Node* flying = view->getChildByName("reward");
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(view->getBalanceLabel()->getString(), "5");  // counted when it arrives
    step(60);
    EXPECT_EQ(view->getChildByName("reward"), nullptr);
    EXPECT_EQ(view->getBalanceLabel()->getString(), std::to_string(5 + target.reward));
    EXPECT_EQ(audioRequests("playEffect audio/coin"), 1);
    tap(button(main, 1));  // granted already: no second flight
    EXPECT_EQ(view->getChildByName("reward"), nullptr);
    // A new view has to take its state from the recorded grants, not from the finished animation.
    // Target 1 was never tapped, so its label still shows; the config needs at least two targets
    // for this.
    MainView* rebuilt = MainView::createLayer(main);
    EXPECT_FALSE(rebuilt->getRewardLabels()[0]->isVisible());
    EXPECT_TRUE(rebuilt->getRewardLabels()[1]->isVisible());
}
