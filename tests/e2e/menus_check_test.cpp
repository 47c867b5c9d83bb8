// `leapling --check` on what the boot scene, the menus and the popups read: each case breaks one
// thing in a copy of the clean fixture and expects its one line.
#include <gtest/gtest.h>

#include "e2e/CheckFaults.h"

namespace {

// Takes its rows from faults below; CheckFault and the function that applies a row come from
// CheckFaults.h, shared through the include.
class MenusCheck : public ::testing::TestWithParam<CheckFault> {};

// A row gives its name, the file to change, the text to replace, the new text, the expected line
// and a number that is 1 for errors and 0 for the one warning. The old text has to match the
// fixture's spelling, spaces included, so a change there must be repeated here. It includes the
// key where several entries share a value: "subtitlefont" and "hudfont" both name fonts/main.ttf,
// and only the key tells them apart.
const CheckFault faults[] = {
    {"button_frame_missing", "json/gameconfig.json", "\"play_button\": \"play_button.png\"",
     "\"play_button\": \"play_nowhere.png\"",
     "error: json/gameconfig.json: ressources/sprites/play_button: sprite frame 'play_nowhere.png' is not in "
     "the "
     "common sheets of img/small",
     1},
    {"level_icon_missing", "json/worlds.json", "\"level_select_icon\": \"level2.png\"",
     "\"level_select_icon\": \"nowhere.png\"",
     "error: json/worlds.json: Meadow/levels/Snowfall/level_select_icon: sprite frame 'nowhere.png'", 1},
    {"sharing_icon_missing", "json/gameconfig.json", "\"icon\": \"share_site.png\"",
     "\"icon\": \"share.png\"",
     "error: json/gameconfig.json: sharing/share_site/icon: sprite frame 'share.png'", 1},
    {"menu_map_missing", "json/gameconfig.json", "\"tilemap\": \"main.tmx\"", "\"tilemap\": \"nowhere.tmx\"",
     "error: img/small/nowhere.tmx: menu map (ui/mainscene/tilemap) not found", 1},
    {"menu_map_without_player", "img/small/main.tmx", "name=\"player\"", "name=\"statue\"",
     "warning: img/small/main.tmx: gameObjects: no \"player\" object: the menu shows no character", 0},
    {"sharing_address_unsafe", "json/gameconfig.json", "\"url\": \"https://example.org/\"",
     "\"url\": \"file:///etc/passwd\"",
     "error: json/gameconfig.json: sharing/share_site/url: \"file:///etc/passwd\" is not an http:// or "
     "https:// "
     "address",
     1},
    {"font_missing", "json/gameconfig.json", "\"subtitlefont\": \"fonts/main.ttf\"",
     "\"subtitlefont\": \"fonts/nowhere.ttf\"",
     "error: json/gameconfig.json: ressources/fonts/subtitlefont: font file fonts/nowhere.ttf not found", 1},
    {"hud_font_missing", "json/gameconfig.json", "\"hudfont\": \"fonts/main.ttf\"",
     "\"hudfont\": \"fonts/nowhere.ttf\"",
     "error: json/gameconfig.json: ressources/fonts/hudfont: font file fonts/nowhere.ttf not found", 1},
};

}  // namespace

// Other findings would hide which fault caused what, so the fixture must give none before the
// change.
TEST_P(MenusCheck, NamesTheFaultInOneLine) { expectOnlyTheFaultsLine(GetParam()); }

// ValuesIn takes the whole array, so a new row becomes a test by itself; its name must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, MenusCheck, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<CheckFault>& info) { return info.param.name; });
