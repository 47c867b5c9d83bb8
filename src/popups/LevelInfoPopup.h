#pragma once

#include "popups/Popup.h"

// The title card of a level: the world's and the level's names slide in and out while the level
// holds; after four seconds the card removes itself and starts the level (resume value 3). It
// takes no input.
class LevelInfoPopup : public Popup {
public:
    static LevelInfoPopup* create(LevelHandOver* scene, int world, int level);

    void levelInfoFadeOutAnimation(engine::Node* first, engine::Node* second);
    void dissmisLevelinfoCallback();
    // Takes the card away without handing over, when the level was started some other way.
    void cancel();

protected:
    LevelInfoPopup(LevelHandOver* scene, int world, int level);
    void startAnimations(engine::Node* container, engine::Node* band, engine::Node* levelLabel,
                         engine::Node* worldLabel);
};
