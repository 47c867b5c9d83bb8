#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <utility>

namespace engine {

// The SDL_mixer side of the audio engine: the device, the decoded sounds (cached by the name
// they were asked for) and the effect channels. Without a device every call does nothing.
class AudioMixer {
public:
    AudioMixer() = default;
    ~AudioMixer() { close(); }
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the device on the first call; after a failure (logged once) it stays closed until
    // close() allows another try.
    bool open();
    void close();
    bool isOpen() const { return _state == State::Open; }

    void preloadEffect(const std::string& file) { effect(file); }
    void preloadMusic(const std::string& file) { music(file); }
    // The channel that plays it, or -1. pitch is clamped to 0.5..2, pan to -1..1, gain to 0..1.
    int playEffect(const std::string& file, bool loop, float pitch, float pan, float gain);
    void stopAllEffects();
    // Replaces the running track. False when it cannot play (no device, missing or bad file).
    bool playMusic(const std::string& file, bool loop, float volume);
    // Halts the track; release also frees its decoded data.
    void stopMusic(const std::string& file, bool release);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume) { _effectsVolume = volume; }

private:
    enum class State { Closed, Open, Failed };

    Mix_Chunk* effect(const std::string& file);
    Mix_Chunk* pitchedEffect(const std::string& file, float pitch);
    Mix_Music* music(const std::string& file);
    void freeAll();

    State _state = State::Closed;
    float _effectsVolume = 1;
    // A null entry is a file that failed (and was logged): it is not tried again.
    std::map<std::string, Mix_Chunk*> _effects;
    std::map<std::pair<std::string, int>, Mix_Chunk*> _pitched;
    std::map<std::string, Mix_Music*> _music;
};

}  // namespace engine
