/*
 * Checks in three passes that the game's sounds exist and decode: the menu music, the files of the
 * audio table, and the effect names used by the code. A missing or undecodable file is an error,
 * while an effect name absent from the table is only a warning. The menu music does not depend on
 * the configuration, so it is checked even when that file is unreadable.
 */
#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/platform/ContentProbe.h"

namespace {

// The effects the game's own code plays by name.
std::vector<std::string> gameSoundNames() {
    // These are looked up as keys of the audio table, not as file paths.
    const Constants& names = Constants::getInstance();
    return {names.shootSound,    names.jumpSound, names.endSound,     names.shakeSound,
            names.gameoverSound, names.hitSound,  names.explodeSound, names.startSound};
}

}  // namespace

void checkAudio(CheckContext& context) {
    const std::string& extension = Constants::getInstance().audioFileExtension;
    std::string menuMusic = std::string("audio/music_menu") + extension;
    if (!context.fileExists(menuMusic)) {
        context.report.error(menuMusic, "", "menu music not found");
    } else if (std::string problem = engine::probeSound(context.pathOf(menuMusic), true); !problem.empty()) {
        context.report.error(menuMusic, "", problem);
    }
    // Without a readable configuration there is no audio table to check.
    if (!JsonDocument("json/gameconfig.json", false).isValid()) return;
    std::map<std::string, std::string> table = GameConfig::getInstance().getAudioMap();
    for (const auto& [name, path] : table) {
        // Table paths carry no extension; the shared one is appended, as for the menu music above.
        std::string file = path + extension;
        if (!context.fileExists(file)) {
            // A missing file is reported against the table entry that names it, whereas a file
            // that exists but fails the probe is reported under its own path.
            context.report.error("json/gameconfig.json", "ressources/audio/" + name,
                                 "sound file " + file + " not found");
        } else if (std::string problem = engine::probeSound(context.pathOf(file), false); !problem.empty()) {
            context.report.error(file, "", problem);
        }
    }
    for (const std::string& name : gameSoundNames()) {
        if (!table.count(name)) {
            context.report.warning("json/gameconfig.json", "ressources/audio",
                                   "no sound named \"" + name + "\"");
        }
    }
}
