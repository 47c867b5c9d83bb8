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
    // when there is no audio (requests are still logged).
    bool init();
    void shutdown();

    void preloadEffect(const std::string& file);
    void preloadMusic(const std::string& file);
    // Returns an id (or -1). pitch 1 = normal, pan -1..1, gain 0..1.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                   float gain = 1);
    void stopAllEffects();
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    void setEffectsVolume(float volume);
    bool isMusicPlaying() const;
    const std::string& getCurrentMusic() const { return _currentMusic; }

    // One line per request, e.g. "playEffect audio/jump.mp3 pitch=1 pan=0 gain=1",
    // "playMusic audio/music_menu.mp3 loop=1", "stopMusic", "pauseMusic", "resumeMusic",
    // "setMusicVolume 0.5", "preloadEffect ...", "preloadMusic ...".
    const std::vector<std::string>& getRequestLog() const { return _requests; }
    void clearRequestLog() { _requests.clear(); }

private:
    AudioEngine() = default;
    struct Impl;
    Impl* impl();
    std::vector<std::string> _requests;
    std::string _currentMusic;
    float _musicVolume = 1;
    bool _musicPaused = false;
};

}  // namespace engine
