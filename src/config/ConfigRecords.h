#pragma once

#include <string>
#include <vector>

#include "config/ControlActions.h"
#include "engine/base/Geometry.h"

// The plain records of json/gameconfig.json. Every member has its default here.

// One image folder under img/ and the screen size its art is made for.
struct SpriteResolutionConfig {
    std::string name;
    engine::Size size;
};

// A sharing button: its title is a localization key and the key of its one-time reward.
struct SharingConfig {
    std::string title;
    std::string icon;
    std::string url;
    int reward = -1;  // -1: the file gives none
};

// A touch control: the action it runs and the picture the HUD shows for it.
struct ControlConfig {
    std::string type;
    std::string sprite;
    ControlActionEnum action = ControlActionEnum::NONE;  // what `type` names
};

struct GameplayConfig {
    int player_life = 3;
    int revive_start_cash = 20;
    int revive_multiply = 2;
};

struct MainSceneConfig {
    std::string tilemap;
    std::string title;  // a localization key
    std::string font_color;
    std::vector<std::string> backgrounds;
};
