#pragma once

#include <string>
#include <vector>

namespace engine {

// Sound effects and one looping music track over SDL_mixer. A missing or undecodable file
// gives one log line and no sound. Every request is also appended to a log that tests read.
class AudioEngine {
public:
    static AudioEngine& getInstance();

    // Opens the audio device (the dummy driver headless). Safe to call more than once; false
    // when there is no audio (requests are still logged). The first request opens it too. After
    // a failure it stays closed until shutdown().
    bool init();
    // Closes the device and frees every loaded sound; the request log stays.
    void shutdown();

    void preloadEffect(const std::string& file);
    void preloadMusic(const std::string& file);
    // Returns the channel that plays it (or -1). pitch 1 = normal, 0.5..2 (resampled: 2 is an
    // octave higher and half as long), pan -1..1, gain 0..1.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
    void stopAllEffects();
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    // Scales the gain of effects played from now on.
    void setEffectsVolume(float volume);
    bool isMusicPlaying() const;
    const std::string& getCurrentMusic() const { return _currentMusic; }

    // One line per request, e.g. "playEffect audio/jump.mp3 pitch=1 pan=0 gain=1" (a looping
    // effect adds " loop=1"), "playMusic audio/music_menu.mp3 loop=1", "stopMusic" (or
    // "stopMusic release=1"), "pauseMusic", "resumeMusic", "setMusicVolume 0.5",
    // "setEffectsVolume 0.5", "stopAllEffects", "preloadEffect ...", "preloadMusic ...".
    // Numbers are written in their shortest form. Only the newest few thousand lines are kept.
    const std::vector<std::string>& getRequestLog() const { return _requests; }
    void clearRequestLog() { _requests.clear(); }
    // The log is kept unless turned off; the game's own program turns it off, since writing a
    // line for every sound would allocate while a level runs.
    void setRequestLogging(bool on) { _logRequests = on; }

private:
    AudioEngine() = default;
    struct Impl;
    static Impl* impl();
    void request(std::string line);
    std::vector<std::string> _requests;
    bool _logRequests = true;
    std::string _currentMusic;
    float _musicVolume = 1;
    bool _musicPaused = false;
};

}  // namespace engine
