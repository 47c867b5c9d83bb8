#pragma once

// The touch buttons of a level hide while the player uses keys or a controller and show again
// on a touch or a click; the setting "always" keeps them shown. Kept in the settings store.
bool touchButtonsAlwaysShown();
void setTouchButtonsAlwaysShown(bool always);
// Whether a level draws its touch buttons now.
bool touchButtonsShown();
