/*
 * Turns action names from the content files into enum values by exact comparison; an empty string,
 * another letter case or an unlisted name ends as NONE, and nothing is reported here.
 */
#include "config/ControlActions.h"

ControlActionEnum controlActionNamed(const std::string& type) {
    if (type == "left") return ControlActionEnum::LEFT;
    if (type == "right") return ControlActionEnum::RIGHT;
    if (type == "jump") return ControlActionEnum::JUMP;
    if (type == "additional") return ControlActionEnum::ADDITIONAL;
    return ControlActionEnum::NONE;
}

ExtraActionEnum extraActionNamed(const std::string& button) {
    if (button == "attack") return ExtraActionEnum::ATTACK;
    if (button == "shoot") return ExtraActionEnum::SHOOT;
    if (button == "down") return ExtraActionEnum::DOWN;
    return ExtraActionEnum::NONE;
}
