// The settings page: the two switches with their volumes, the touch buttons, the language, the
// controls page, and the credits that scroll by in their frame each time the page opens.
#include "ControlsService.h"
#include "audio/AudioPlayer.h"
#include "audio/Volumes.h"
#include "config/Constants.h"
#include "config/Languages.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/InputBindings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"
#include "game/scenes/MenuHarness.h"
#include "progress/Gamedata.h"
#include "scenes/MainScene.h"
#include "scenes/SettingsView.h"
#include "util/TouchButtons.h"

namespace {

// Opens the settings page inside a running main scene, works its controls by taps and keys, and
// checks that each change reaches the page's images or captions, the live state and, for choices
// that are kept, the settings store. Audio is observed through a request log that keeps growing,
// so counts are compared with earlier ones or the log is cleared first. Services and saved
// switches that shape the page are set up before open(), because the page is built from them.
class SettingsViewTest : public MenuHarness {
protected:
    SettingsView* open() {
        run(MainScene::createScene(SETTINGS));
        step();
        return MainScene::getRunningMainScene()->getSettingsView();
    }
    static bool stored(const std::string& key) {
        // The default is true, so only a stored false can make this return false. A true result
        // tells of a write only after a false was seen, as in the music test.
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
    // The log may already hold requests for this track from before the switch was tapped, so the
    // restart is measured as one more than the count so far.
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
    // Both switches are turned off before the page exists, so this covers the images chosen while
    // building it, not those swapped in by a tap.
    Gamedata::getInstance().setMusicEnabled(false);
    Gamedata::getInstance().setAudioFxEnabled(false);
    SettingsView* view = open();
    EXPECT_TRUE(showsFrame(view->getMusicButton(), Constants::getInstance().musicOffButtonSprite));
    EXPECT_TRUE(showsFrame(view->getFxButton(), Constants::getInstance().fxOffButtonSprite));
}

TEST_F(SettingsViewTest, TheCreditsScrollFromTheTopEachTimeThePageOpens) {
    SettingsView* view = open();
    const float h = view->getLayout().creditsFrame.size.height;
    EXPECT_GT(view->getScrollHeight(), 2 * h);  // one frame above the text, more below it
    step(120);
    EXPECT_GT(view->getScrollView()->getScrolledDistance(), 0);
    MainScene::getRunningMainScene()->menuExitCallback(nullptr);
    // Leaving and reopening keeps the same SettingsView, so showing the page has to rewind the
    // credits itself. No step runs before the checks, so the distance must be exactly 0 with the
    // scrolling already under way.
    MainScene::getRunningMainScene()->showPage(SETTINGS);
    EXPECT_FLOAT_EQ(view->getScrollView()->getScrolledDistance(), 0);
    EXPECT_TRUE(view->getScrollView()->isAutoScrolling());
}

TEST_F(SettingsViewTest, VolumesStepByTenStayInRangeAndReachTheMixerAtOnce) {
    SettingsView* view = open();
    // From 100 the three taps give 90, 80 and 70. Each value is sent to the mixer as a fraction,
    // so 0.7 is requested just once.
    for (int i = 0; i < 3; ++i) tap(view->getMusicDown());
    EXPECT_EQ(getMusicVolumePercent(), 70);
    EXPECT_EQ(view->getMusicVolumeLabel()->getString(), "70 %");
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance().getMusicVolume(), 0.7f);
    EXPECT_EQ(audioRequests("setMusicVolume 0.7"), 1);
    // From 100, ten taps reach 0 and the other two must leave it there. The tap up then gives 10
    // percent, not a value still climbing out of the negative.
    for (int i = 0; i < 12; ++i) tap(view->getFxDown());
    EXPECT_EQ(getEffectsVolumePercent(), 0);
    tap(view->getFxUp());
    // This reads the last log entry, so the volume request must be the final thing the tap logs; a
    // sound requested after it would fail here.
    EXPECT_EQ(engine::AudioEngine::getInstance().getRequestLog().back(), "setEffectsVolume 0.1");
    // A track started later plays at the chosen volume, and the choice outlives the page.
    engine::AudioEngine::getInstance().clearRequestLog();
    AudioPlayer::playMenuMusic();
    // Without clearing the log, the request made by the third tap down would be counted here as
    // well.
    EXPECT_EQ(audioRequests("setMusicVolume 0.7"), 1);
    EXPECT_EQ(engine::SettingsStore::getInstance().getIntegerForKey("music_volume"), 70);
}

TEST_F(SettingsViewTest, TheLanguageButtonShowsTheNextLanguageByItsOwnNameAndKeepsIt) {
    SettingsView* view = open();
    EXPECT_EQ(view->getHeading()->getString(), "Settings");
    tap(view->getLanguageButton());
    step(2);  // the page is built anew in the new language
    // The earlier pointer belongs to the page from before the language change, so the rebuilt one
    // is looked up again and only that one is used from here on.
    SettingsView* german = MainScene::getRunningMainScene()->getSettingsView();
    EXPECT_EQ(german->getHeading()->getString(), "Einstellungen");
    // The caption names the language now in use, in that language, and is compared exactly,
    // including its two spaces and the arrow.
    EXPECT_EQ(dynamic_cast<engine::Label*>(german->getLanguageButton()->getLabel())->getString(),
              "Deutsch  ›");
    // The stored code keeps the choice, while the application's code shows that it already applies
    // in this run.
    EXPECT_EQ(storedLanguage(), "de");
    EXPECT_EQ(engine::Application::getInstance()->getCurrentLanguageCode(), "de");
}

TEST_F(SettingsViewTest, TouchButtonsHideAfterKeysUnlessSetToAlways) {
    SettingsView* view = open();
    EXPECT_TRUE(touchButtonsShown()) << "as on a phone, before any input";
    press(engine::KeyCode::KEY_LEFT_ARROW);
    EXPECT_FALSE(touchButtonsShown());
    tap(view->getTouchButtonsButton());
    // The first is the player's choice and the second the visibility that results from it, so both
    // are checked as well as the stored key.
    EXPECT_TRUE(touchButtonsAlwaysShown());
    EXPECT_TRUE(touchButtonsShown());
    EXPECT_TRUE(engine::SettingsStore::getInstance().getBoolForKey("touch_buttons_always"));
}

TEST_F(SettingsViewTest, TheControlsPageRebindsAKeyAndResetsAndBackLeadsToTheColumn) {
    // It has to exist before open(), since the page has no controls button without it, and as a
    // local it outlives every tap in this test.
    leapling::ControlsService controls;  // the desktop's, as the launcher installs it
    SettingsView* view = open();
    ASSERT_NE(view->getControlsButton(), nullptr);
    tap(view->getControlsButton());
    ASSERT_TRUE(view->isShowingControls());
    // The order of the key buttons matters: 0 holds the keys for left and 2 those for jump. The
    // pointer stays in use across rebinding and reset, so captions must change in place.
    engine::MenuItemLabel* jumpKeys = view->getKeyButtons()[2];
    const auto caption = [](engine::MenuItemLabel* button) {
        return dynamic_cast<engine::Label*>(button->getLabel())->getString();
    };
    EXPECT_EQ(caption(jumpKeys), "Up / W");
    tap(view->getKeyButtons()[0]);
    tap(jumpKeys);  // the player changed their mind: only the second waits
    EXPECT_EQ(caption(view->getKeyButtons()[0]), "Left / A");
    EXPECT_EQ(caption(jumpKeys), "Press a key…");
    // offerKey returns true when a waiting button takes the key. J replaces the whole binding, so
    // "Up / W" becomes "J" alone, and the reset brings both keys back.
    EXPECT_TRUE(controls.offerKey(SDL_SCANCODE_J));
    EXPECT_EQ(caption(jumpKeys), "J");
    tap(view->getResetButton());
    EXPECT_EQ(caption(jumpKeys), "Up / W");
    // Back (the arrow or Escape) closes the controls page first, then the settings.
    MainScene::getRunningMainScene()->menuExitCallback(nullptr);
    // The controls are a state within the same view, so the first step back clears that state and
    // the main scene's page stays SETTINGS.
    EXPECT_FALSE(view->isShowingControls());
    EXPECT_EQ(MainScene::getRunningMainScene()->getPage(), SETTINGS);
}

TEST_F(SettingsViewTest, WithoutAWindowOrBoundKeysThoseRowsAreLeftOut) {
    SettingsView* view = open();
    EXPECT_EQ(view->getFullscreenButton(), nullptr);
    // No ControlsService is created in this test, so the getter gives null; callers have to check
    // for that before using the button.
    EXPECT_EQ(view->getControlsButton(), nullptr);
}
