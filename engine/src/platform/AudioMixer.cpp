#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "platform/PitchShift.h"

namespace engine {
namespace {

constexpr int EFFECT_CHANNELS = 32;
constexpr int CHUNK_FRAMES = 1024;
// Effects are decoded whole into memory; a file beyond this is not a short effect.
constexpr Sint64 MAX_EFFECT_FILE_BYTES = 8 << 20;

void report(const std::string& message) { log("audio", message); }

float clampTo(float value, float low, float high, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, low, high);
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(clampTo(volume, 0, 1, 0) * MIX_MAX_VOLUME));
}

// Mix_SetPanning takes the loudness of each side; the centre keeps both at full.
void setPanning(int channel, float pan) {
    const float p = clampTo(pan, -1, 1, 0);
    const auto side = [](float share) {
        return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255));
    };
    Mix_SetPanning(channel, side(1 - p), side(1 + p));
}

// The first free channel, or the oldest playing one when all are busy: a new sound matters more.
int freeChannel() {
    const int channel = Mix_GroupAvailable(-1);
    if (channel != -1) return channel;
    const int oldest = Mix_GroupOldest(-1);
    if (oldest != -1) Mix_HaltChannel(oldest);
    return oldest;
}

// An open stream on the file's full path, or null after logging why not.
SDL_RWops* openSound(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        report(file + ": sound file not found");
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) report(path + ": cannot open the sound file: " + SDL_GetError());
    return rw;
}

// Mix_LoadWAV_RW picks its decoder from the bytes, whatever the name says (a MIDI file named
// .mp3 would start the synthesizer), so effects are limited to the formats the game ships.
bool isWavOrMp3(SDL_RWops* rw) {
    unsigned char head[12] = {};
    const size_t got = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    const bool wav = got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    const bool id3 = got >= 3 && std::memcmp(head, "ID3", 3) == 0;
    const bool mpegFrame = got >= 2 && head[0] == 0xff && (head[1] & 0xe0) == 0xe0;
    return wav || id3 || mpegFrame;
}

// Why the file cannot be an effect, or empty when it may be decoded.
std::string effectProblem(SDL_RWops* rw) {
    if (SDL_RWsize(rw) > MAX_EFFECT_FILE_BYTES) {
        return "sound effect file larger than " + std::to_string(MAX_EFFECT_FILE_BYTES >> 20) + " MiB";
    }
    return isWavOrMp3(rw) ? "" : "not a WAV or MP3 file";
}

Mix_Chunk* loadEffect(const std::string& file) {
    SDL_RWops* rw = openSound(file);
    if (!rw) return nullptr;
    const std::string problem = effectProblem(rw);
    if (!problem.empty()) {
        SDL_RWclose(rw);
        report(file + ": " + problem);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) report(file + ": cannot decode the sound effect: " + Mix_GetError());
    return chunk;
}

// Told it is MP3, SDL_mixer does not sniff the bytes (a MIDI file named .mp3 stays refused).
Mix_Music* loadMusic(const std::string& file) {
    SDL_RWops* rw = openSound(file);
    if (!rw) return nullptr;
    Mix_Music* track = Mix_LoadMUSType_RW(rw, MUS_MP3, 1);
    if (!track) report(file + ": cannot decode the music: " + Mix_GetError());
    return track;
}

}  // namespace

bool AudioMixer::open() {
    if (_state != State::Closed) return isOpen();
    _state = State::Failed;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        report(std::string("no audio (") + SDL_GetError() + "): sounds are only logged");
        return false;
    }
    if (!(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3)) report(std::string("no MP3 decoder: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, CHUNK_FRAMES) != 0) {
        report(std::string("cannot open the audio device (") + Mix_GetError() + "): sounds are only logged");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    _state = State::Open;
    return true;
}

void AudioMixer::close() {
    if (_state == State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        freeAll();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    _state = State::Closed;
}

void AudioMixer::freeAll() {
    for (auto& [key, chunk] : _pitched) Mix_FreeChunk(chunk);
    for (auto& [file, chunk] : _effects) Mix_FreeChunk(chunk);
    for (auto& [file, track] : _music) Mix_FreeMusic(track);
    _pitched.clear();
    _effects.clear();
    _music.clear();
}

Mix_Chunk* AudioMixer::effect(const std::string& file) {
    if (!open()) return nullptr;
    auto found = _effects.find(file);
    if (found == _effects.end()) found = _effects.emplace(file, loadEffect(file)).first;
    return found->second;
}

// Pitches are kept in hundredths, so a game that varies them a little reuses a few copies.
Mix_Chunk* AudioMixer::pitchedEffect(const std::string& file, float pitch) {
    Mix_Chunk* chunk = effect(file);
    const int hundredths = static_cast<int>(std::lround(clampTo(pitch, 0.5f, 2, 1) * 100));
    if (!chunk || hundredths == 100) return chunk;
    const auto key = std::make_pair(file, hundredths);
    auto found = _pitched.find(key);
    if (found == _pitched.end()) {
        found = _pitched.emplace(key, pitchShiftedCopy(*chunk, hundredths / 100.0f)).first;
        if (!found->second)
            report(file + ": cannot change the pitch (" + SDL_GetError() + "), normal pitch instead");
    }
    return found->second ? found->second : chunk;
}

Mix_Music* AudioMixer::music(const std::string& file) {
    if (!open()) return nullptr;
    auto found = _music.find(file);
    if (found == _music.end()) found = _music.emplace(file, loadMusic(file)).first;
    return found->second;
}

int AudioMixer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = pitchedEffect(file, pitch);
    if (!chunk) return -1;
    const int channel = freeChannel();
    if (channel == -1) return -1;
    Mix_Volume(channel, mixerVolume(clampTo(gain, 0, 1, 0) * _effectsVolume));
    setPanning(channel, pan);
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void AudioMixer::stopAllEffects() {
    if (isOpen()) Mix_HaltChannel(-1);
}

bool AudioMixer::playMusic(const std::string& file, bool loop, float volume) {
    if (!open()) return false;
    Mix_HaltMusic();
    Mix_Music* track = music(file);
    if (!track) return false;
    Mix_VolumeMusic(mixerVolume(volume));
    return Mix_PlayMusic(track, loop ? -1 : 0) == 0;
}

void AudioMixer::stopMusic(const std::string& file, bool release) {
    if (!isOpen()) return;
    Mix_HaltMusic();
    const auto found = _music.find(file);
    if (!release || found == _music.end()) return;
    Mix_FreeMusic(found->second);
    _music.erase(found);
}

void AudioMixer::pauseMusic() {
    if (isOpen()) Mix_PauseMusic();
}

void AudioMixer::resumeMusic() {
    if (isOpen()) Mix_ResumeMusic();
}

void AudioMixer::setMusicVolume(float volume) {
    if (isOpen()) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace engine
