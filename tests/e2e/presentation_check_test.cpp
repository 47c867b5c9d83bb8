// `leapling --check` on what a level shows around its play: each case breaks one thing in a copy
// of the clean fixture and expects its one line.
#include <gtest/gtest.h>

#include "e2e/CheckFaults.h"

namespace {

// The suite adds nothing to the gtest base: a case lives wholly in its CheckFault row, so a
// further check needs a new row and no new code.
class PresentationCheck : public ::testing::TestWithParam<CheckFault> {};

// A row holds the case's name, the file to change, the text to find there, its replacement and the
// expected line. The closing number is 1 where that line starts with "error:" and 0 where it
// starts with "warning:". Several expected texts stop early, as "'arrow_nowhere.png'" does.
// Neighbouring rows mark borders: player_life 1 is a warning but 0 an error, and "Snow" fails
// where "snow" passes. The last row puts a whole infoObjects group before an existing one; its
// first object is complete, so the fault is reported as object 2.
const CheckFault faults[] = {
    {"ratios_short", "json/worlds.json", "\"parallax_ratio\": [0.5, 1]", "\"parallax_ratio\": [0.5]",
     "error: json/worlds.json: Meadow/sprites/parallax_ratio: more parallax images (2) than ratios (1)", 1},
    {"image_missing", "json/worlds.json", "\"near.png\"]", "\"nowhere.png\"]",
     "error: json/worlds.json: Meadow/sprites/parallax_sprites: sprite frame 'nowhere.png' is not in the "
     "sheets of img/small",
     1},
    {"particle_unknown", "json/worlds.json", "\"particle\": \"snow\"", "\"particle\": \"Snow\"",
     "warning: json/worlds.json: Meadow/levels/Snowfall/particle: \"Snow\" is no weather", 0},
    {"world_particle_unknown", "json/worlds.json", "\"sprites\"", "\"particle\": \"fog\", \"sprites\"",
     "warning: json/worlds.json: Meadow/particle: \"fog\" is no weather", 0},
    {"menu_image_missing", "json/gameconfig.json", "\"bg_near.png\"", "\"bg_nowhere.png\"",
     "error: json/gameconfig.json: ui/mainscene/backgrounds: sprite frame 'bg_nowhere.png' is not in", 1},
    {"control_missing", "json/gameconfig.json", "\"arrow_left.png\"", "\"arrow_nowhere.png\"",
     "error: json/gameconfig.json: controls/touch1/sprite: sprite frame 'arrow_nowhere.png'", 1},
    {"hud_icon_missing", "json/gameconfig.json", "\"star\": \"star.png\"",
     "\"star\": \"star.png\", \"hud_power\": \"heart.png\"",
     "error: json/gameconfig.json: ressources/sprites/hud_power: sprite frame 'heart.png'", 1},
    {"one_life", "json/gameconfig.json", "\"player_life\": 3", "\"player_life\": 1",
     "warning: json/gameconfig.json: gameplay/player_life: 1 leaves no extra life", 0},
    {"no_life", "json/gameconfig.json", "\"player_life\": 3", "\"player_life\": 0",
     "error: json/gameconfig.json: gameplay/player_life: 0 is below 1", 1},
    {"hint_without_name", "img/small/arena.tmx", "  <objectgroup id=\"4\" name=\"interactionObjects\">",
     "  <objectgroup id=\"5\" name=\"infoObjects\">\n   <object id=\"501\" name=\"hint_walk\" x=\"64\" "
     "y=\"64\"/>\n   <object id=\"502\" x=\"96\" y=\"64\"/>\n  </objectgroup>\n  <objectgroup id=\"4\" "
     "name=\"interactionObjects\">",
     "error: img/small/arena.tmx: infoObjects/object 2: hint lacks \"x\", \"y\" or \"name\"", 1},
};

}  // namespace

TEST_P(PresentationCheck, NamesTheFaultInOneLine) { expectOnlyTheFaultsLine(GetParam()); }

// The row's name becomes the end of the test's name, as in
// Faults/PresentationCheck.NamesTheFaultInOneLine/ratios_short. gtest therefore needs the names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, PresentationCheck, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<CheckFault>& info) { return info.param.name; });
