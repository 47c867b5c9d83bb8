#pragma once

// The music and effects volumes of the settings, in whole percent from 0 to 100 in steps of
// VOLUME_STEP, kept in the settings store (full volume when never set). They scale the sound
// below the music and effects switches, which keep their meaning: off is silent at any volume.
inline constexpr int VOLUME_STEP = 10;

int getMusicVolumePercent();
int getEffectsVolumePercent();
// Stores the volume (clamped, on the step) and applies it at once, to the track playing too.
void setMusicVolumePercent(int percent);
void setEffectsVolumePercent(int percent);
// The mixer's volume for music, 0..1, as a track is started with.
float musicVolume();
// Gives the audio engine the stored volumes; at start.
void applyStoredVolumes();
