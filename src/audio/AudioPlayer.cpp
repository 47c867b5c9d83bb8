#include "audio/AudioPlayer.h"

#include "audio/Volumes.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/platform/AudioEngine.h"
#include "progress/Gamedata.h"

namespace {

const char* const MENU_MUSIC = "audio/music_menu";

std::string soundFile(const std::string& path) { return path + Constants::getInstance().audioFileExtension; }

bool musicOn() { return Gamedata::getInstance().getMusicEnabled(); }

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

}  // namespace

void AudioPlayer::preload() {
    for (const auto& [name, path] : GameConfig::getInstance().getAudioMap()) {
        // Names looked up without an entry have an empty path: there is nothing to load.
        if (!path.empty()) audio().preloadEffect(soundFile(path));
    }
    audio().preloadMusic(soundFile(MENU_MUSIC));
}

void AudioPlayer::playFx(const std::string& name) {
    if (!Gamedata::getInstance().getAudioFxEnabled() || name.empty()) return;
    const std::string& path = GameConfig::getInstance().audioFile(name);
    // A name the audio table lacks has no file: asking the engine for a bare ".mp3" is pointless.
    if (path.empty()) return;
    // Built in a kept buffer: effects play on every jump and hit.
    static std::string file;
    file.assign(path);
    file += Constants::getInstance().audioFileExtension;
    audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void AudioPlayer::playMusic(const std::string& path) {
    if (!musicOn()) return;
    audio().setMusicVolume(musicVolume());
    audio().playMusic(soundFile(path), true);
}

void AudioPlayer::playMenuMusic() { playMusic(MENU_MUSIC); }

void AudioPlayer::playMusicForWorld(int world) {
    playMusic(GameConfig::getInstance().getMusicForWorld(world));
}

void AudioPlayer::stopMusic() {
    if (musicOn()) audio().stopMusic(false);
}

void AudioPlayer::pauseMusic() {
    if (musicOn()) audio().pauseMusic();
}

void AudioPlayer::resumeMusic() {
    if (musicOn()) audio().resumeMusic();
}

void AudioPlayer::resumeMusicForWorld(int world) {
    if (audio().getCurrentMusic() == soundFile(GameConfig::getInstance().getMusicForWorld(world))) {
        resumeMusic();
    } else {
        playMusicForWorld(world);
    }
}
