// The settings page: the two switches and the credits that scroll by each time it opens.
#include "config/Constants.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "game/scenes/MenuHarness.h"
#include "progress/Gamedata.h"
#include "scenes/MainScene.h"
#include "scenes/SettingsView.h"

namespace {

class SettingsViewTest : public MenuHarness {
protected:
    SettingsView* open() {
        run(MainScene::createScene(SETTINGS));
        step();
        return MainScene::getRunningMainScene()->getSettingsView();
    }
    static bool stored(const std::string& key) {
        return engine::SettingsStore::getInstance().getBoolForKey(key, true);
    }
};

}  // namespace

TEST_F(SettingsViewTest, TheMusicSwitchStopsAndRestartsTheMenuMusicAndIsStored) {
    const Constants& names = Constants::getInstance();
    SettingsView* view = open();
    EXPECT_TRUE(showsFrame(view->getMusicButton(), names.musicOnButtonSprite));
    tap(view->getMusicButton());
    EXPECT_EQ(audioRequests("stopMusic"), 1);
    EXPECT_TRUE(showsFrame(view->getMusicButton(), names.musicOffButtonSprite));
    EXPECT_FALSE(stored("sound_music"));
    const int menuMusic = audioRequests("playMusic audio/music_menu.mp3");
    tap(view->getMusicButton());
    EXPECT_EQ(audioRequests("playMusic audio/music_menu.mp3"), menuMusic + 1);
    EXPECT_TRUE(showsFrame(view->getMusicButton(), names.musicOnButtonSprite));
    EXPECT_TRUE(stored("sound_music"));
}

TEST_F(SettingsViewTest, TheEffectsSwitchFlipsItsImageAndIsStored) {
    SettingsView* view = open();
    tap(view->getFxButton());
    EXPECT_FALSE(Gamedata::getInstance().getAudioFxEnabled());
    EXPECT_TRUE(showsFrame(view->getFxButton(), Constants::getInstance().fxOffButtonSprite));
    EXPECT_FALSE(stored("sound_fx"));
}

TEST_F(SettingsViewTest, SwitchesOffAtStartShowTheirOffImages) {
    Gamedata::getInstance().setMusicEnabled(false);
    Gamedata::getInstance().setAudioFxEnabled(false);
    SettingsView* view = open();
    EXPECT_TRUE(showsFrame(view->getMusicButton(), Constants::getInstance().musicOffButtonSprite));
    EXPECT_TRUE(showsFrame(view->getFxButton(), Constants::getInstance().fxOffButtonSprite));
}

TEST_F(SettingsViewTest, TheCreditsScrollFromTheTopEachTimeThePageOpens) {
    SettingsView* view = open();
    const float h = engine::Director::getInstance().getVisibleSize().height;
    EXPECT_GT(view->getScrollHeight(), 2 * h);  // one screen above the text, more below it
    step(120);
    EXPECT_GT(view->getScrollView()->getScrolledDistance(), 0);
    MainScene::getRunningMainScene()->menuExitCallback(nullptr);
    MainScene::getRunningMainScene()->showPage(SETTINGS);
    EXPECT_FLOAT_EQ(view->getScrollView()->getScrolledDistance(), 0);
    EXPECT_TRUE(view->getScrollView()->isAutoScrolling());
}
