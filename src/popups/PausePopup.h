#pragma once

#include "popups/Popup.h"

// The popup of the level's pause button: resume, restart, main menu and the audio switches,
// walked with the keys in that order.
class PausePopup : public Popup {
public:
    static PausePopup* create(LevelHandOver* scene, int world, int level);
    // Hands the level back (resume value 1) and removes the popup.
    void resumeGameCallback(engine::Ref* sender);

protected:
    PausePopup(LevelHandOver* scene, int world, int level);
};
