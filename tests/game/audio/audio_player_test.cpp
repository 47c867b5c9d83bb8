// What AudioPlayer asks of the engine's audio engine, read from its request log.
#include <gtest/gtest.h>

#include "audio/AudioPlayer.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Gamedata.h"
#include "support/TestSupport.h"

namespace {

using Requests = std::vector<std::string>;

class AudioPlayerTest : public testing::Test {
protected:
    // The settings file and search path come before parsing, which reads the fixture's
    // configuration. The log is cleared last, so each test sees only its own requests.
    void SetUp() override {
        engine::SettingsStore::setPath(data.file("settings.db"));
        engine::FileUtils::getInstance().setSearchPaths({testing_support::fixture("audio_player")});
        GameConfig::getInstance().parseWorldJSON();
        engine::AudioEngine::getInstance().clearRequestLog();
    }
    // Returns a copy of the log as it stands, in the order the requests were made.
    static Requests requests() { return engine::AudioEngine::getInstance().getRequestLog(); }
    // Sets both switches together, so a test states the full combination. Tests that do not call
    // it run with music and effects both on.
    static void switches(bool music, bool fx) {
        Gamedata::getInstance().setMusicEnabled(music);
        Gamedata::getInstance().setAudioFxEnabled(fx);
    }

    testing_support::TempDir data;
};

// The menu track's full log entry, shared by the tests that expect it.
const char* const PLAY_MENU = "playMusic audio/music_menu.mp3 loop=1";

}  // namespace

TEST_F(AudioPlayerTest, PreloadsEveryEffectInKeyOrderThenTheMenuMusic) {
    // Asking for an unknown name must not leave an entry behind that preload() would then pick up.
    GameConfig::getInstance().getAudio("looked_up_but_absent");
    AudioPlayer::preload();
    // The order is by name, not by path: coin comes first although its folder sorts after audio/.
    EXPECT_EQ(requests(), (Requests{"preloadEffect sfx/coin.mp3", "preloadEffect audio/hit.mp3",
                                    "preloadEffect audio/jump.mp3", "preloadMusic audio/music_menu.mp3"}));
}

TEST_F(AudioPlayerTest, EffectsPlayOnceByNameWithTheSuffix) {
    AudioPlayer::playFx("jump");
    AudioPlayer::playFx("");
    AudioPlayer::playFx("no_such_sound");  // nothing to play rather than a bare ".mp3"
    EXPECT_EQ(requests(), (Requests{"playEffect audio/jump.mp3 pitch=1 pan=0 gain=1"}));
}

TEST_F(AudioPlayerTest, MusicLoopsAtFullVolumePerWorld) {
    AudioPlayer::playMusicForWorld(1);
    AudioPlayer::playMenuMusic();
    AudioPlayer::pauseMusic();
    AudioPlayer::resumeMusic();
    AudioPlayer::stopMusic();
    // The volume is set again before each track starts, so both tracks play at 1. Pausing,
    // resuming and stopping add one request each.
    EXPECT_EQ(requests(),
              (Requests{"setMusicVolume 1", "playMusic music/caves.mp3 loop=1", "setMusicVolume 1", PLAY_MENU,
                        "pauseMusic", "resumeMusic", "stopMusic"}));
}

TEST_F(AudioPlayerTest, MusicSwitchOffSilencesEveryMusicCallButNotEffects) {
    // With music off even pause, resume and stop must leave no request, so the effect's line is
    // the entire log.
    switches(false, true);
    AudioPlayer::playMenuMusic();
    AudioPlayer::playMusicForWorld(0);
    AudioPlayer::pauseMusic();
    AudioPlayer::resumeMusic();
    AudioPlayer::stopMusic();
    AudioPlayer::playFx("hit");
    EXPECT_EQ(requests(), (Requests{"playEffect audio/hit.mp3 pitch=1 pan=0 gain=1"}));
}

TEST_F(AudioPlayerTest, EffectsSwitchOffSilencesEffectsButNotMusic) {
    // The opposite combination: the effect leaves no trace, and the music is requested as usual.
    switches(true, false);
    AudioPlayer::playFx("jump");
    AudioPlayer::playMenuMusic();
    EXPECT_EQ(requests(), (Requests{"setMusicVolume 1", PLAY_MENU}));
}
