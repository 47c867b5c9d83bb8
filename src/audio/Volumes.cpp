/*
 * Keeps two volume percentages in the settings store and hands them to the audio engine as factors
 * from 0 to 1. Values are rounded both when written and when read, so a stored number off the step
 * does no harm. Setters store first and then read back.
 */
#include "audio/Volumes.h"

#include <algorithm>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"

namespace {

constexpr const char* MUSIC_KEY = "music_volume";
constexpr const char* EFFECTS_KEY = "fx_volume";

int onStep(int percent) {
    // Adding half a step before the integer division rounds to the nearest step: 84 gives 80, 85
    // gives 90. The clamp then turns 130 into 100.
    return std::clamp((percent + VOLUME_STEP / 2) / VOLUME_STEP * VOLUME_STEP, 0, 100);
}

int stored(const char* key) {
    return onStep(engine::SettingsStore::getInstance().getIntegerForKey(key, 100));
}

}  // namespace

int getMusicVolumePercent() { return stored(MUSIC_KEY); }

int getEffectsVolumePercent() { return stored(EFFECTS_KEY); }

float musicVolume() { return static_cast<float>(getMusicVolumePercent()) / 100; }

void setMusicVolumePercent(int percent) {
    engine::SettingsStore::getInstance().setIntegerForKey(MUSIC_KEY, onStep(percent));
    engine::AudioEngine::getInstance().setMusicVolume(musicVolume());
}

void setEffectsVolumePercent(int percent) {
    engine::SettingsStore::getInstance().setIntegerForKey(EFFECTS_KEY, onStep(percent));
    engine::AudioEngine::getInstance().setEffectsVolume(static_cast<float>(getEffectsVolumePercent()) / 100);
}

void applyStoredVolumes() {
    // Full volume is the engine's own; only a lowered one needs saying.
    if (getEffectsVolumePercent() != 100)
        engine::AudioEngine::getInstance().setEffectsVolume(static_cast<float>(getEffectsVolumePercent()) /
                                                            100);
}
