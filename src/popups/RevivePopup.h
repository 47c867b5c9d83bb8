#pragma once

#include <string>

#include "popups/Popup.h"

// The offer to a player who lost with enough money: revive for the price, restart or leave.
// The level composes the message (price and savings).
class RevivePopup : public Popup {
public:
    static RevivePopup* create(LevelHandOver* scene, std::string& message, int world, int level);
    // Hands the level back (resume value 0: the level takes the price) and removes the popup.
    void reviveCallback(engine::Ref* sender);

protected:
    RevivePopup(LevelHandOver* scene, const std::string& message, int world, int level);
};
