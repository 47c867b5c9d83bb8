#pragma once

#include <string>

// The one place where the game plays sound. Effects are named by keys of the configuration's
// audio table, music by paths; ".mp3" is appended to every file. The music and effect switches
// of the saved progress are read at every call: with a switch off, calls of its kind do nothing.
class AudioPlayer {
public:
    // Preloads every effect of the audio table and the menu music.
    static void preload();
    // Plays the named effect once; an empty name, or one the audio table lacks, plays nothing.
    static void playFx(const std::string& name);
    // Starts a looping track at the music volume of the settings, replacing the one playing.
    static void playMusic(const std::string& path);
    static void playMenuMusic();
    static void playMusicForWorld(int world);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    // Resumes the world's track, or starts it when it is not the one loaded (a level begun with
    // the music off has nothing to resume).
    static void resumeMusicForWorld(int world);
};
