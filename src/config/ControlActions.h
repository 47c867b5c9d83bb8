#pragma once

#include <string>

// What a touch band does, named by its control's "type" in json/gameconfig.json.
enum class ControlActionEnum { NONE, LEFT, RIGHT, JUMP, ADDITIONAL };
// A figure's extra action, named by its "additional_button" in json/characters/player.json.
enum class ExtraActionEnum { NONE, ATTACK, SHOOT, DOWN };

// NONE for a name the game does not know (names are case-sensitive).
ControlActionEnum controlActionNamed(const std::string& type);
ExtraActionEnum extraActionNamed(const std::string& button);
