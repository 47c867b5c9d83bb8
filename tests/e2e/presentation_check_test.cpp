// `leapling --check` on what a level shows around its play: each case breaks one thing in a copy
// of the clean fixture and expects its one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "e2e/RunLeapling.h"
#include "support/TestSupport.h"

namespace {

struct Fault {
    const char* name;
    const char* file;      // relative to the resources folder
    const char* original;  // text replaced in that file
    const char* broken;
    const char* line;  // the start of the line the check must print
    int exitCode;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = testing_support::readFile(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    text.replace(at, from.size(), to);
    testing_support::writeFile(path, text);
}

int linesStartingWith(const std::string& output, const std::string& prefix) {
    int count = 0;
    for (size_t at = output.find(prefix); at != std::string::npos; at = output.find(prefix, at + 1)) {
        if (at == 0 || output[at - 1] == '\n') ++count;
    }
    return count;
}

int problemLines(const std::string& output) {
    return linesStartingWith(output, "error: ") + linesStartingWith(output, "warning: ");
}

std::string check(const testing_support::TempDir& resources) {
    return testing_support::runLeapling({"--check", "--resources", resources.path().string()}).output;
}

class PresentationCheck : public ::testing::TestWithParam<Fault> {};

const Fault faults[] = {
    {"ratios_short", "json/worlds.json", "\"parallax_ratio\": [0.5, 1]", "\"parallax_ratio\": [0.5]",
     "error: json/worlds.json: Meadow/sprites/parallax_ratio: more parallax images (2) than ratios (1)", 1},
    {"image_missing", "json/worlds.json", "\"near.png\"]", "\"nowhere.png\"]",
     "error: json/worlds.json: Meadow/sprites/parallax_sprites: sprite frame 'nowhere.png' is not in the "
     "sheets of img/small",
     1},
    {"particle_unknown", "json/worlds.json", "\"particle\": \"snow\"", "\"particle\": \"Snow\"",
     "warning: json/worlds.json: Meadow/levels/Snowfall/particle: \"Snow\" is neither \"snow\" nor \"rain\"",
     0},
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

TEST_P(PresentationCheck, NamesTheFaultInOneLine) {
    const Fault& fault = GetParam();
    testing_support::TempDir copy;
    std::filesystem::copy(testing_support::fixture("check/clean"), copy.path(),
                          std::filesystem::copy_options::recursive);
    // Measured against the unbroken copy, so the other checkers' findings do not count.
    const int before = problemLines(check(copy));
    replaceIn(copy.file(fault.file), fault.original, fault.broken);
    const testing_support::ProgramResult run =
        testing_support::runLeapling({"--check", "--resources", copy.path().string()});
    if (before == 0) EXPECT_EQ(run.exitCode, fault.exitCode) << run.output;
    EXPECT_EQ(linesStartingWith(run.output, fault.line), 1) << run.output;
    EXPECT_EQ(problemLines(run.output), before + 1) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Faults, PresentationCheck, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return info.param.name; });
