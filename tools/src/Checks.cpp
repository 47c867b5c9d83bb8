/*
 * Compares the game's JSON files with the frames, sheets, fonts, sounds and maps in a Generated
 * record, and returns the problems as text instead of stopping at the first. Checker loads every
 * file into docs_ and goes on only if all of them could be parsed. The checks then run in a fixed
 * order, because the earlier ones fill tables the later ones read: characters() collects the
 * names, gameconfig() the sounds, and gameconfig() and worlds() the text keys that texts() looks
 * for in each language.
 */
#include "Checks.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <filesystem>
#include <map>

#include "Text.h"

namespace contentgen {
namespace {

using rapidjson::Value;

// Every animation a player figure plays; enemies and things may leave some out.
const char* const kAnimationKeys[] = {"idle_left",       "idle_right",    "jump_left_down", "jump_left_up",
                                      "jump_right_down", "jump_right_up", "walk_left",      "walk_right",
                                      "attack_left",     "attack_right",  "hit_left",       "hit_right",
                                      "land_left",       "land_right",    "death_left",     "death_right",
                                      "spin_left",       "spin_right"};
// Keys that gameconfig.json must have under ressources/sprites, each naming an existing sprite
// frame.
const char* const kSpriteKeys[] = {"hud_money",       "hud_power",       "hud_enemy",    "arrow_shoot",
                                   "cloud",           "hit",             "star",         "lock",
                                   "noise2",          "arrow_up",        "settings_button", "play_button",
                                   "pause_button",    "music_on_button", "music_off_button", "fx_on_button",
                                   "fx_off_button"};
const char* const kFontKeys[] = {"font1", "buttonfont", "titlefont", "hudfont", "subtitlefont"};
// Sounds that must be in the audio table. The table may hold more, and gameconfig() checks the
// file of every entry.
const char* const kSoundKeys[] = {"jump", "shoot", "hit", "explode", "shake", "gameover", "end", "start"};
// Texts that must exist in every language even if no other file mentions them.
const char* const kTextKeys[] = {"worlds",      "credits_text",   "pause_title",  "resume_button",
                                 "restart_button", "main_menu_button", "revive_title", "revive_button",
                                 "revive_text_1", "revive_text_2",  "victory",      "last_level",
                                 "level_failed", "next_button"};

class Checker {
public:
    Checker(const std::string& dir, const Generated& g) : dir_(dir), g_(g) {}

    std::vector<std::string> run() {
        for (const char* f : {"gameconfig.json", "worlds.json", "characters/player.json", "characters/enemy.json",
                              "characters/block.json", "characters/bullet.json", "characters/upgrade.json",
                              "localization/en.json"})
            load(f);
        // The checks call GetObject() on the documents without asking first, so a file that is
        // missing, broken or not an object has to end the run here.
        if (!problems_.empty()) return problems_;
        // Every language the configuration lists ships a file with every text English has.
        if (const Value* list = member(docs_["gameconfig.json"], "localization"); list && list->IsArray())
            for (auto& code : list->GetArray())
                if (code.IsString() && std::string(code.GetString()) != "en")
                    languages_.push_back("localization/" + std::string(code.GetString()) + ".json");
        for (const std::string& lang : languages_) load(lang);
        if (!problems_.empty()) return problems_;
        // characters() comes first because maps() needs names_ and texts() needs byKind_.
        // gameconfig() and worlds() have to come before texts(), which would otherwise check an
        // incomplete set of keys.
        characters();
        gameconfig();
        worlds();
        texts();
        maps();
        return problems_;
    }

private:
    void problem(const std::string& file, const std::string& what) { problems_.push_back(file + ": " + what); }

    void load(const std::string& name) {
        std::string text;
        try {
            text = readFile(dir_ + "/" + name);
        } catch (const std::exception& e) {
            problem(name, "missing");
            return;
        }
        auto& doc = docs_[name];
        // The flag makes RapidJSON reject invalid UTF-8 inside strings, which it would otherwise
        // let through. An error is reported with its offset in the file.
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
        if (doc.HasParseError())
            problem(name, std::string("offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                              rapidjson::GetParseError_En(doc.GetParseError()));
        else if (!doc.IsObject())
            problem(name, "the root is not an object");
    }

    // Returns null both for a missing key and for a value that is no object, so a wrong type
    // further up shows as a missing entry and not as a failed assertion.
    const Value* member(const Value& v, const char* key) {
        if (!v.IsObject()) return nullptr;
        auto it = v.FindMember(key);
        return it == v.MemberEnd() ? nullptr : &it->value;
    }

    // Accepts null, so the result of member() can be passed straight in; a missing entry and a
    // wrong type give the same message.
    void frame(const std::string& file, const std::string& where, const Value* v) {
        if (!v || !v->IsString()) problem(file, where + ": expected a sprite frame name");
        else if (!g_.frames.count(v->GetString()))
            problem(file, where + ": no sprite frame '" + std::string(v->GetString()) + "'");
    }

    void characters() {
        for (const char* kind : {"player", "enemy", "block", "bullet", "upgrade"}) {
            std::string file = std::string("characters/") + kind + ".json";
            int position = 0;
            for (auto& m : docs_[file].GetObject()) {
                std::string n = m.name.GetString();
                // emplace leaves an existing entry alone, so names_ keeps the file that used the
                // name first, and the message can point to it. Names must be unique across all
                // five files, not just within one.
                if (!names_.emplace(n, file).second)
                    problem(file, n + ": the name is used in " + names_[n] + " too (their animations would clash)");
                byKind_[kind].push_back(n);
                const Value* anims = member(m.value, "animations");
                const Value* idle = anims ? member(*anims, "idle_right") : nullptr;
                // Required for all five kinds, while the full list of animations below is asked of
                // player figures only.
                if (!idle || !idle->IsArray() || idle->Empty()) problem(file, n + ": needs a non-empty idle_right");
                if (anims && anims->IsObject())
                    for (auto& a : anims->GetObject()) {
                        if (!a.value.IsArray()) {
                            problem(file, n + "/" + a.name.GetString() + ": expected an array");
                            // A value that is no array is reported and skipped, since the loop
                            // below can only walk arrays.
                            continue;
                        }
                        for (auto& f : a.value.GetArray()) frame(file, n + "/" + a.name.GetString(), &f);
                    }
                if (std::string(kind) == "player") {
                    for (const char* k : kAnimationKeys)
                        if (!anims || !member(*anims, k)) problem(file, n + ": animation '" + k + "' missing");
                    const Value* id = member(m.value, "id");
                    // Positions count from 0 in file order, so the third figure needs id 2. Moving
                    // an entry in player.json means changing the ids as well.
                    if (!id || !id->IsInt() || id->GetInt() != position)
                        problem(file, n + ": id must be its position " + std::to_string(position));
                }
                ++position;
            }
        }
        // Runs after the loop over all kinds: players and enemies are read before the bullets, so
        // their bullet names could not be looked up any earlier. Having the name is not enough, it
        // must come from bullet.json.
        auto bulletsOk = [&](const char* file) {
            for (auto& m : docs_[file].GetObject())
                if (const Value* b = member(m.value, "bullet_type"))
                    for (auto& x : b->GetArray())
                        if (names_[x.GetString()] != "characters/bullet.json")
                            problem(file, std::string(m.name.GetString()) + ": unknown bullet '" + x.GetString() + "'");
        };
        bulletsOk("characters/player.json");
        bulletsOk("characters/enemy.json");
        // This bullet is required even if no player or enemy lists it in bullet_type.
        if (names_["bullet"] != "characters/bullet.json") problem("characters/bullet.json", "the blast bullet 'bullet' is missing");
    }

    void gameconfig() {
        const std::string file = "gameconfig.json";
        const Value& root = docs_[file];
        const Value* res = member(root, "ressources");
        const Value* sprites = res ? member(*res, "sprites") : nullptr;
        // If the sprites table itself is missing, null goes in for each key and every one of them
        // is reported.
        for (const char* k : kSpriteKeys) frame(file, std::string("sprites/") + k, sprites ? member(*sprites, k) : nullptr);
        const Value* fonts = res ? member(*res, "fonts") : nullptr;
        for (const char* k : kFontKeys) {
            const Value* f = fonts ? member(*fonts, k) : nullptr;
            if (!f || !f->IsString() || !g_.fonts.count(f->GetString())) problem(file, std::string("fonts/") + k + ": no such font");
        }
        const Value* audio = res ? member(*res, "audio") : nullptr;
        for (const char* k : kSoundKeys)
            if (!audio || !member(*audio, k)) problem(file, std::string("audio/") + k + ": missing");
        if (audio)
            for (auto& a : audio->GetObject()) {
                // Collects the keys of the table, not the file names, because enemies and upgrades
                // refer to sounds by key.
                soundNames_.insert(a.name.GetString());
                if (!a.value.IsString() || !g_.audio.count(a.value.GetString()))
                    problem(file, std::string("audio/") + a.name.GetString() + ": no such sound file");
            }
        const Value* controls = member(root, "controls");
        for (const char* t : {"touch1", "touch2", "touch3", "touch4"}) {
            const Value* c = controls ? member(*controls, t) : nullptr;
            // The control itself is required but its sprite is optional; it is checked only when
            // given.
            if (!c) problem(file, std::string("controls/") + t + ": missing");
            else if (const Value* s = member(*c, "sprite")) frame(file, std::string("controls/") + t, s);
        }
        const Value* sharing = member(root, "sharing");
        const Value* targets = sharing ? member(*sharing, "android") : nullptr;
        // The default list is looked at only when there is none for android, so with both present
        // the default one goes unchecked.
        if (!targets && sharing) targets = member(*sharing, "default");
        if (targets)
            for (auto& t : targets->GetObject()) {
                frame(file, "sharing icon", member(t.value, "icon"));
                // Titles are keys into the language files, not texts to show. They are gathered
                // here and looked up in texts().
                if (const Value* title = member(t.value, "title")) textKeys_.insert(title->GetString());
                const Value* url = member(t.value, "url");
                if (!url || !url->IsString() || !startsWith(url->GetString(), "https://"))
                    problem(file, "sharing: every url must be https");
            }
        const Value* ui = member(root, "ui");
        const Value* ms = ui ? member(*ui, "mainscene") : nullptr;
        if (!ms) {
            problem(file, "ui/mainscene missing");
            // The map, title and backgrounds below all hang on this object, so there is nothing
            // left to check without it.
            return;
        }
        const Value* map = member(*ms, "tilemap");
        if (!map || !g_.maps.count(map->GetString())) problem(file, "ui/mainscene/tilemap: no such map");
        if (const Value* title = member(*ms, "title")) textKeys_.insert(title->GetString());
        if (const Value* bgs = member(*ms, "backgrounds"))
            for (auto& b : bgs->GetArray()) frame(file, "ui/mainscene/backgrounds", &b);
    }

    void worlds() {
        const std::string file = "worlds.json";
        for (auto& w : docs_[file].GetObject()) {
            std::string wn = w.name.GetString();
            // The English names are keys too: every language translates them.
            textKeys_.insert(wn);
            frame(file, wn + "/level_select_icon", member(w.value, "level_select_icon"));
            const Value* audio = member(w.value, "audio");
            // A world names its music file directly, unlike enemies and upgrades, which go through
            // the audio table.
            if (!audio || !g_.audio.count(audio->GetString())) problem(file, wn + "/audio: no such music");
            const Value* sp = member(w.value, "sprites");
            size_t images = 0, ratios = 0;
            if (sp) {
                if (const Value* s = member(*sp, "sprite_sheets"))
                    for (auto& x : s->GetArray())
                        if (!g_.sheets.count(x.GetString())) problem(file, wn + ": no sheet '" + x.GetString() + "'");
                if (const Value* s = member(*sp, "parallax_sprites"))
                    for (auto& x : s->GetArray()) frame(file, wn + "/parallax_sprites", &x), ++images;
                if (const Value* s = member(*sp, "parallax_ratio")) ratios = s->Size();
            }
            // Spare ratios are allowed: 3 images with 4 ratios pass, 3 images with 2 do not. A
            // world without sprites compares 0 with 0 and passes.
            if (ratios < images) problem(file, wn + ": fewer parallax ratios than images");
            if (const Value* levels = member(w.value, "levels"))
                for (auto& l : levels->GetObject()) {
                    std::string ln = wn + "/" + l.name.GetString();
                    // Level names are looked up as texts in the same way as world names.
                    textKeys_.insert(l.name.GetString());
                    frame(file, ln + "/level_select_icon", member(l.value, "level_select_icon"));
                    const Value* tm = member(l.value, "tilemap");
                    if (!tm || !g_.maps.count(tm->GetString())) problem(file, ln + ": no such tile map");
                }
        }
    }

    void texts() {
        for (const char* k : kTextKeys) textKeys_.insert(k);
        for (const auto& [map, key] : g_.mapHints) textKeys_.insert(key);
        // Adding all English keys makes English the yardstick for the other languages. A key that
        // only a translation has is not reported, though its value must still be a string.
        for (auto& m : docs_["localization/en.json"].GetObject()) textKeys_.insert(m.name.GetString());
        std::vector<std::string> all = languages_;
        // English is checked against the same set, which finds keys that the configuration, worlds
        // or map hints use but en.json lacks.
        all.insert(all.begin(), "localization/en.json");
        for (const std::string& lang : all) {
            const Value& doc = docs_[lang];
            for (const auto& k : textKeys_)
                if (!member(doc, k.c_str())) problem(lang, "text '" + k + "' missing");
            for (auto& m : doc.GetObject())
                if (!m.value.IsString()) problem(lang, std::string(m.name.GetString()) + ": not a string");
        }
        for (auto& m : docs_["characters/upgrade.json"].GetObject()) {
            const Value* action = member(m.value, "action");
            const Value* audio = action ? member(*action, "audio") : nullptr;
            // soundNames_ holds the keys gathered by gameconfig(), so an upgrade or enemy may use
            // any sound listed there, not just the required ones.
            if (audio && !soundNames_.count(audio->GetString()))
                problem("characters/upgrade.json", std::string(m.name.GetString()) + ": sound not in the audio table");
            const Value* player = action ? member(*action, "player") : nullptr;
            // Figures count from 0, in line with the ids checked in characters(): with 3 figures,
            // 2 is the highest number allowed and 3 is reported.
            if (player && (!player->IsInt() || player->GetInt() >= int(byKind_["player"].size())))
                problem("characters/upgrade.json", std::string(m.name.GetString()) + ": no such figure");
        }
        for (auto& m : docs_["characters/enemy.json"].GetObject())
            if (const Value* audio = member(m.value, "audio"))
                if (!soundNames_.count(audio->GetString()))
                    problem("characters/enemy.json", std::string(m.name.GetString()) + ": sound not in the audio table");
    }

    // A map object is either the start position "player" or the name of an enemy, block or
    // upgrade. Player figures and bullets do have entries in names_, so they are ruled out by the
    // file they come from.
    void maps() {
        std::map<std::string, int> players;
        for (const auto& [map, name] : g_.mapObjects) {
            if (name == "player") ++players[map];
            else if (!names_.count(name) || names_[name] == "characters/player.json" ||
                     names_[name] == "characters/bullet.json")
                problem(map, "object '" + name + "' is no enemy, block or upgrade");
        }
        // Goes over the list of maps and not over the counts, so that a map without any player
        // object is found too: players[m] then starts at 0 and is reported just like 2 would be.
        for (const auto& m : g_.maps)
            if (players[m] != 1) problem(m, "needs exactly one player object");
    }

    std::string dir_;
    // Only a reference, so the Generated record has to outlive the checker.
    const Generated& g_;
    std::vector<std::string> problems_;
    // Keyed by the path below dir_, which is also the name shown in the messages.
    std::map<std::string, rapidjson::Document> docs_;
    // Character name to the file that defined it first. The file tells the kind, which is how the
    // checks tell a bullet from an enemy.
    std::map<std::string, std::string> names_;
    std::map<std::string, std::vector<std::string>> byKind_;
    std::set<std::string> textKeys_, soundNames_;
    std::vector<std::string> languages_;  // the listed ones but English
};

}  // namespace

// An empty result means that no check found a problem.
std::vector<std::string> checkJson(const std::string& jsonDir, const Generated& g) {
    return Checker(jsonDir, g).run();
}

}  // namespace contentgen
