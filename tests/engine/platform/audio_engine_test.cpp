/*
 * Runs the audio engine singleton on SDL's dummy driver, so no sound hardware is needed. Sound
 * files are written or copied into a temporary directory on the FileUtils search path, and results
 * are read from the engine's request log, the logged lines and SDL_mixer's own state. The engine
 * outlives each test, so SetUp shuts it down and restores volumes and logs before anything is
 * asked of it.
 */
#include "engine/platform/AudioEngine.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "support/TestSupport.h"

using engine::AudioEngine;
using engine::FileUtils;
using testing_support::fixture;
using testing_support::TempDir;
using testing_support::writeFile;

namespace {

// Puts the lowest byte first whatever the host's byte order: 22050, or 0x5622, in 2 bytes becomes
// 0x22 then 0x56. bytes must not exceed 4, because shifting a 32-bit value by 32 or more is
// undefined.
void appendLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// A 440 Hz tone as a 16-bit mono PCM WAV file at 22050 Hz.
std::string toneWav(double seconds) {
    const uint32_t rate = 22050;
    // Half a second gives 11025 frames of 2 bytes each, so 22050 bytes of samples.
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string wav = "RIFF";
    // The size field counts what follows it: 36 bytes of headers plus the samples, or 22086 for
    // half a second.
    appendLittleEndian(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    appendLittleEndian(wav, 16, 4);
    appendLittleEndian(wav, 1, 2);  // PCM
    appendLittleEndian(wav, 1, 2);  // mono
    appendLittleEndian(wav, rate, 4);
    // Bytes per second, followed by bytes per frame and bits per sample. All three follow from one
    // channel of 2-byte samples and must change together with them.
    appendLittleEndian(wav, rate * 2, 4);
    appendLittleEndian(wav, 2, 2);
    appendLittleEndian(wav, 16, 2);
    wav += "data";
    appendLittleEndian(wav, frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        // An amplitude of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
        const auto sample = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        appendLittleEndian(wav, static_cast<uint16_t>(sample), 2);
    }
    return wav;
}

// Counts lines and not occurrences: a line containing the text twice still adds 1.
size_t linesMentioning(const std::string& text) {
    size_t count = 0;
    for (const std::string& line : engine::loggedLines()) count += line.find(text) != std::string::npos;
    return count;
}

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver must be named before init opens a device. The shutdown below closes what an
        // earlier test left open, so a later init starts afresh.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        FileUtils::getInstance().reset();
        FileUtils::getInstance().addSearchPath(dir.path().string());
        audio().shutdown();
        audio().setEffectsVolume(1);
        audio().setMusicVolume(1);
        // Comes after the volume calls because they are requests themselves and would otherwise
        // head the log.
        audio().clearRequestLog();
        engine::clearLoggedLines();
    }
    void TearDown() override {
        audio().shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a test may have named a driver that does not exist
        FileUtils::getInstance().reset();
    }
    static AudioEngine& audio() { return AudioEngine::getInstance(); }
    TempDir dir;
};

TEST_F(AudioEngineTest, TheRequestLogRecordsWhatTheGameAsksInOrder) {
    // The test never calls init and creates none of these files: requests are recorded whether or
    // not they can be carried out.
    audio().preloadEffect("audio/jump.mp3");
    audio().preloadMusic("audio/music_menu.mp3");
    audio().playEffect("audio/jump.mp3");
    audio().playEffect("audio/hit.mp3", false, 1.5f, -0.5f, 0.25f);
    audio().playEffect("audio/fly.mp3", true);
    audio().setMusicVolume(1.0f);
    audio().playMusic("audio/music_menu.mp3");
    audio().playMusic("audio/world0.mp3", false);
    audio().setMusicVolume(0.5f);
    audio().pauseMusic();
    audio().resumeMusic();
    audio().stopMusic();
    audio().stopMusic(true);
    audio().setEffectsVolume(0.75f);
    audio().stopAllEffects();
    // An effect's line mentions loop only when it is set, while a music line gives it either way.
    // stopMusic mentions release only when it is asked for.
    const std::vector<std::string> expected = {
        "preloadEffect audio/jump.mp3",
        "preloadMusic audio/music_menu.mp3",
        "playEffect audio/jump.mp3 pitch=1 pan=0 gain=1",
        "playEffect audio/hit.mp3 pitch=1.5 pan=-0.5 gain=0.25",
        "playEffect audio/fly.mp3 pitch=1 pan=0 gain=1 loop=1",
        "setMusicVolume 1",
        "playMusic audio/music_menu.mp3 loop=1",
        "playMusic audio/world0.mp3 loop=0",
        "setMusicVolume 0.5",
        "pauseMusic",
        "resumeMusic",
        "stopMusic",
        "stopMusic release=1",
        "setEffectsVolume 0.75",
        "stopAllEffects",
    };
    EXPECT_EQ(audio().getRequestLog(), expected);
    EXPECT_EQ(audio().getMusicVolume(), 0.5f);
}

TEST_F(AudioEngineTest, TheRequestLogKeepsTheNewestLinesOfALongSession) {
    // The counter is passed as the gain to make each line distinct, so the last line proves that
    // the newest request was kept. With 10000 requests and at most 4096 lines, at least 5904 have
    // been dropped.
    for (int i = 0; i < 10000; ++i) audio().playEffect("audio/fly.mp3", false, 1, 0, static_cast<float>(i));
    ASSERT_FALSE(audio().getRequestLog().empty());
    EXPECT_LE(audio().getRequestLog().size(), 4096u);
    EXPECT_EQ(audio().getRequestLog().back(), "playEffect audio/fly.mp3 pitch=1 pan=0 gain=9999");
}

struct BadSound {
    const char* name;
    const char* contents;  // null: the file does not exist
};

TEST_F(AudioEngineTest, MissingOrUndecodableFilesAreLoggedOncePerFileAndStaySilent) {
    const BadSound cases[] = {
        {"missing.mp3", nullptr},
        {"text.mp3", "player_id=3\nsound_fx=1\n"},
        // SDL_mixer would hand this to its MIDI decoder if it were allowed to sniff the bytes.
        {"midi.mp3", "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xff\x2f\0"},
    };
    ASSERT_TRUE(audio().init());
    for (const BadSound& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Effect and music get separate files, so the log lines of each can be counted on their
        // own.
        const std::string effect = std::string("fx_") + bad.name;
        const std::string music = std::string("music_") + bad.name;
        if (bad.contents) {
            // The length is explicit because the MIDI bytes contain zeros, at which a plain C
            // string would end. The text case has 23 characters and a terminator, exactly 24
            // bytes; shorter contents would be read past their end.
            writeFile(dir.file(effect), std::string(bad.contents, 24));
            writeFile(dir.file(music), std::string(bad.contents, 24));
        }
        audio().preloadEffect(effect);
        EXPECT_EQ(audio().playEffect(effect), -1);
        // The same file at another pitch must fail without a second line, since the report is made
        // once per file and not once per pitch.
        EXPECT_EQ(audio().playEffect(effect, false, 2), -1);
        audio().preloadMusic(music);
        EXPECT_NO_THROW(audio().playMusic(music));
        EXPECT_FALSE(audio().isMusicPlaying());
        audio().playMusic(music);
        EXPECT_EQ(linesMentioning(effect), 1u);
        EXPECT_EQ(linesMentioning(music), 1u);
    }
}

TEST_F(AudioEngineTest, AWavEffectPlaysWithPitchPanAndGain) {
    writeFile(dir.file("audio/tone.wav"), toneWav(0.5));
    ASSERT_TRUE(audio().init());
    const int plain = audio().playEffect("audio/tone.wav");
    ASSERT_GE(plain, 0);
    EXPECT_TRUE(Mix_Playing(plain));
    // alen is the chunk's length in bytes, so its ratio to this value shows how far a pitch change
    // shortened or stretched the sound.
    const double plainLength = Mix_GetChunk(plain)->alen;

    // A higher pitch shortens the sound by the same factor: 1.25 gives 1 / 1.25 = 0.8. Pitch 8 is
    // expected to give 0.5, the same as pitch 2, so the change is capped there.
    const struct {
        float pitch;
        double lengthRatio;
    } pitches[] = {{2.0f, 0.5}, {0.5f, 2.0}, {1.25f, 0.8}, {8.0f, 0.5}};
    for (const auto& p : pitches) {
        SCOPED_TRACE(p.pitch);
        const int channel = audio().playEffect("audio/tone.wav", false, p.pitch, -1, 0.25f);
        ASSERT_GE(channel, 0);
        EXPECT_NEAR(Mix_GetChunk(channel)->alen / plainLength, p.lengthRatio, 0.01);
        // Passing -1 reads the volume without setting it. A gain of 0.25 under the effects volume
        // of 1 from SetUp gives a quarter of the maximum.
        EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    }
    audio().stopAllEffects();
    // For channel -1, Mix_Playing returns how many channels are playing.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(engine::loggedLines().empty());
}

TEST_F(AudioEngineTest, Mp3MusicLoopsPausesResumesAndStaysLoadedUntilReleased) {
    const std::string track = dir.file("audio/music_menu.mp3");
    std::filesystem::create_directories(dir.path() / "audio");
    std::filesystem::copy_file(fixture("audio/beep.mp3"), track);
    ASSERT_TRUE(audio().init());
    EXPECT_GE(audio().playEffect("audio/music_menu.mp3"), 0);

    audio().playMusic("audio/music_menu.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "audio/music_menu.mp3");
    audio().setMusicVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    audio().pauseMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().resumeMusic();
    EXPECT_TRUE(audio().isMusicPlaying());
    // A track started while paused plays: a level starting behind a paused menu track has music.
    audio().pauseMusic();
    audio().playMusic("audio/music_menu.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());

    // Stopped, the track stays decoded: it plays again after its file is gone.
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    std::filesystem::remove(track);
    audio().playMusic("audio/music_menu.mp3");
    EXPECT_TRUE(audio().isMusicPlaying());

    // Releasing drops the decoded track, so the next play has to look for the file again, finds
    // none and logs the single line counted below.
    audio().stopMusic(true);
    audio().playMusic("audio/music_menu.mp3");
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(linesMentioning("audio/music_menu.mp3: sound file not found"), 1u);
}

TEST_F(AudioEngineTest, WithoutADeviceRequestsAreLoggedAndNothingElseHappens) {
    // The file exists, so the -1 below comes from the lack of a device and not from a missing
    // sound.
    writeFile(dir.file("tone.wav"), toneWav(0.1));
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(audio().init());
    EXPECT_FALSE(audio().init());
    EXPECT_EQ(audio().playEffect("tone.wav"), -1);
    audio().playMusic("tone.wav");
    audio().pauseMusic();
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().stopMusic();
    // The five entries are playEffect, playMusic, pauseMusic, resumeMusic and stopMusic. Neither
    // init nor isMusicPlaying counts as a request.
    EXPECT_EQ(audio().getRequestLog().size(), 5u);
    // Two failed inits and the requests after them leave one line between them.
    EXPECT_EQ(linesMentioning("audio: "), 1u);
}

}  // namespace
