#pragma once

#include <functional>

#include "util/Utility.h"

namespace engine {
class MenuItemSprite;
}

// The music and effects switches of the settings page and the popups. The normal image shows the
// new state, the selected (pressed) image the state a further tap would give; the new switch is
// stored at once.

// The switches as Utility builds them, showing the saved state.
engine::MenuItemSprite* addMusicSwitch(const Utility::Callback& callback);
engine::MenuItemSprite* addFxSwitch(const Utility::Callback& callback);

// Flips the music switch. `silence` runs while the music is still on (before the switch goes
// off); `sound` runs after the switch is on again, since the audio player ignores music calls
// while it is off.
void toggleMusicSwitch(engine::MenuItemSprite* button, const std::function<void()>& silence,
                       const std::function<void()>& sound);
// Flips the effects switch; the effects player reads it for every effect.
void toggleFxSwitch(engine::MenuItemSprite* button);
