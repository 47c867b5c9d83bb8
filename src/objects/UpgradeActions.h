#pragma once

#include <cstdint>
#include <string>

// The effects of one upgrade kind. Only the first that applies counts: life, money, finish,
// figure.
struct UpgradeActions {
    int32_t life = 0;
    int32_t money = 0;
    int32_t playerId = -20;  // the value of an absent "player"; 0 or below changes nothing
    bool gameover = false;
    std::string audio;
};
