/*
 * Takes the game's sound calls, writes each as a line of text while _logRequests is set, and
 * passes it to one shared AudioMixer. The line is written before the mixer is called, so a request
 * is logged even when no device opens. This layer keeps the music's name, paused flag and volume,
 * while the mixer holds the device, the decoded sounds and the effects volume.
 */
#include "engine/platform/AudioEngine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <SDL_mixer.h>

#include "platform/AudioMixer.h"

namespace engine {
namespace {

// The log is for tests and tools; a long session must not grow it without end.
constexpr size_t REQUEST_LOG_CAPACITY = 4096;

// Shortest text that reads back as the same float: "1", "0.5", "-0.25".
std::string number(float value) {
    char text[32];
    // Adding 0.0f turns -0 into 0, so the log shows "0" rather than "-0".
    const auto end = std::to_chars(text, text + sizeof text, value + 0.0f).ptr;
    return std::string(text, end);
}

// std::clamp hands NaN back unchanged because every comparison with it is false, so NaN is made
// silence first.
float unitVolume(float volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

struct AudioEngine::Impl {
    AudioMixer mixer;
};

AudioEngine& AudioEngine::getInstance() {
    static AudioEngine instance;
    return instance;
}

// Never destroyed: SDL may already be shut down when static destructors run.
AudioEngine::Impl* AudioEngine::impl() {
    static Impl* instance = new Impl;
    return instance;
}

void AudioEngine::request(std::string line) {
    if (_requests.size() >= REQUEST_LOG_CAPACITY) {
        // At 4096 lines the oldest 2048 go at once and the new line becomes the 2049th. Dropping a
        // single line would mean trimming again on every later call.
        _requests.erase(_requests.begin(), _requests.begin() + REQUEST_LOG_CAPACITY / 2);
    }
    _requests.push_back(std::move(line));
}

bool AudioEngine::init() { return impl()->mixer.open(); }

void AudioEngine::shutdown() {
    impl()->mixer.close();
    _currentMusic.clear();
    _musicPaused = false;
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (_logRequests) request("preloadEffect " + file);
    impl()->mixer.preloadEffect(file);
}

void AudioEngine::preloadMusic(const std::string& file) {
    if (_logRequests) request("preloadMusic " + file);
    impl()->mixer.preloadMusic(file);
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (_logRequests)
        request("playEffect " + file + " pitch=" + number(pitch) + " pan=" + number(pan) +
                " gain=" + number(gain) + (loop ? " loop=1" : ""));
    return impl()->mixer.playEffect(file, loop, pitch, pan, gain);
}

void AudioEngine::stopAllEffects() {
    if (_logRequests) request("stopAllEffects");
    impl()->mixer.stopAllEffects();
}

void AudioEngine::playMusic(const std::string& file, bool loop) {
    if (_logRequests) request("playMusic " + file + " loop=" + (loop ? "1" : "0"));
    _currentMusic = file;
    _musicPaused = false;
    // The stored volume goes along because the mixer ignores setMusicVolume while its device is
    // closed, and this call may be the one that opens it.
    impl()->mixer.playMusic(file, loop, _musicVolume);
}

void AudioEngine::stopMusic(bool releaseData) {
    if (_logRequests) request(releaseData ? "stopMusic release=1" : "stopMusic");
    // The mixer finds the track to free by its name, so _currentMusic is cleared only afterwards.
    impl()->mixer.stopMusic(_currentMusic, releaseData);
    _currentMusic.clear();
    _musicPaused = false;
}

void AudioEngine::pauseMusic() {
    if (_logRequests) request("pauseMusic");
    _musicPaused = true;
    impl()->mixer.pauseMusic();
}

void AudioEngine::resumeMusic() {
    if (_logRequests) request("resumeMusic");
    _musicPaused = false;
    impl()->mixer.resumeMusic();
}

void AudioEngine::setMusicVolume(float volume) {
    // The log gets the value as asked for, the mixer the clamped one: 1.5 is logged as "1.5" and
    // played at 1.
    if (_logRequests) request("setMusicVolume " + number(volume));
    _musicVolume = unitVolume(volume);
    impl()->mixer.setMusicVolume(_musicVolume);
}

void AudioEngine::setEffectsVolume(float volume) {
    if (_logRequests) request("setEffectsVolume " + number(volume));
    impl()->mixer.setEffectsVolume(unitVolume(volume));
}

bool AudioEngine::isMusicPlaying() const {
    // SDL_mixer still counts a paused track as playing, hence the second question. The answer
    // comes from the mixer, so it turns false once a track that does not loop has ended.
    return impl()->mixer.isOpen() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

}  // namespace engine
