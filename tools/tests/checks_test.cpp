// The cross-checks run on the shipped JSON and on broken copies of it: each break must be
// reported with the file it is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Checks.h"
#include "TempDir.h"

using namespace contentgen;
namespace fs = std::filesystem;

namespace {

const std::string kJson = std::string(CONTENTGEN_CONTENT) + "/json";

// What the generator would have made for the shipped content: taken from the resources.
Generated shipped() {
    // Rebuilds the generator's result from the names of files in the resources, without running
    // it. Only img/small is read for sheets, frames and maps.
    Generated g;
    const std::string res = std::string(CONTENTGEN_CONTENT) + "/../resources";
    // Only keys ending in .png are taken as frame names, so the other keys of a plist are passed
    // over.
    std::regex key("<key>([^<]+\\.png)</key>");
    for (const auto& e : fs::directory_iterator(res + "/img/small")) {
        std::string name = e.path().filename().string();
        if (e.path().extension() == ".plist") {
            g.sheets.insert(name);
            std::string text = readFile(e.path().string());
            for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) g.frames.insert((*it)[1]);
        }
        if (e.path().extension() == ".tmx") {
            g.maps.insert(name);
            // Each map gets one "player" object without being opened, so the map's real objects
            // play no part in these tests.
            g.mapObjects.push_back({name, "player"});
        }
    }
    // Sounds are known without their extension, as in "audio/start", while fonts keep theirs.
    for (const auto& e : fs::directory_iterator(res + "/audio")) g.audio.insert("audio/" + e.path().stem().string());
    for (const auto& e : fs::directory_iterator(res + "/fonts")) g.fonts.insert("fonts/" + e.path().filename().string());
    return g;
}

void copyJson(const TempDir& dir) {
    // The target folder already exists, since TempDir creates it, so the contents of kJson land
    // directly inside it.
    fs::copy(kJson, dir.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = readFile(path);
    auto pos = text.find(from);
    // The text must be there, or the case would test an unbroken file. ASSERT leaves only this
    // helper, so the calling test runs on, already marked as failed.
    ASSERT_NE(pos, std::string::npos) << from;
    // Only the first match is replaced, so a search text must be long enough to hit the intended
    // place first.
    text.replace(pos, from.size(), to);
    writeFile(path, text);
}

}  // namespace

TEST(Checks, ShippedContentIsClean) {
    auto problems = checkJson(kJson, shipped());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

// Each case makes one edit in a fresh copy and expects a certain message. Changing the knight's id
// from 1 to 2, for instance, must bring up "id must be its position 1". The last case turns the
// first brace into a bracket, so that worlds.json no longer parses and an offset is reported.
TEST(Checks, BrokenReferencesAreReportedInTheirFile) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"characters/enemy.json", "\"crawler_walk_2_r.png\"", "\"crawler_walk_9_r.png\"", "characters/enemy.json: crawler/walk_right: no sprite frame"},
        {"characters/player.json", "\"id\": 1", "\"id\": 2", "characters/player.json: knight: id must be its position 1"},
        {"characters/player.json", "\"bullet_type\": [\n      \"spark\"", "\"bullet_type\": [\n      \"sparkle\"", "unknown bullet 'sparkle'"},
        {"characters/block.json", "\"saw\"", "\"toad\"", "the name is used in"},
        {"gameconfig.json", "\"lock.png\"", "\"locked.png\"", "gameconfig.json: sprites/lock: no sprite frame"},
        {"gameconfig.json", "\"start\": \"audio/start\"", "\"begin\": \"audio/start\"", "gameconfig.json: audio/start: missing"},
        {"gameconfig.json", "https://twitter.com", "http://twitter.com", "every url must be https"},
        {"worlds.json", "\"level_2_2.tmx\"", "\"level_2_9.tmx\"", "worlds.json: Frost Peaks/Crusher Cave: no such tile map"},
        {"worlds.json", "[0.0, 0.01, 0.03, 0.05]", "[0.0, 0.01]", "fewer parallax ratios than images"},
        {"localization/de.json", "\"victory\"", "\"victorious\"", "localization/de.json: text 'victory' missing"},
        {"worlds.json", "\"Meadow Hills\"", "\"Meadow Fields\"", "localization/en.json: text 'Meadow Fields' missing"},
        {"localization/fr.json", "\"Saw Mill\"", "\"Sawmill\"", "localization/fr.json: text 'Saw Mill' missing"},
        {"characters/upgrade.json", "\"player\": 2", "\"player\": 3", "blaster: no such figure"},
        {"characters/upgrade.json", "\"audio\": \"coin\"", "\"audio\": \"coins\"", "coin: sound not in the audio table"},
        {"worlds.json", "{", "[", "worlds.json: offset "},
    };
    for (const auto& c : cases) {
        // Names the case in every failure below, including one raised inside replaceIn.
        SCOPED_TRACE(c.expected);
        TempDir dir;
        copyJson(dir);
        replaceIn(dir.path() + "/" + c.file, c.from, c.to);
        // The generated side still describes the shipped resources, so the edited JSON is the only
        // thing that differs.
        auto problems = checkJson(dir.path(), shipped());
        bool found = false;
        // One edit can cause several reports, so the expected text may be in any of them.
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? std::string("no problems reported") : problems[0]);
    }
}
