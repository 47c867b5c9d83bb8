/*
 * Reads the worlds file into the configuration, then reports an empty world list and goes through
 * the worlds one by one. A world is told of when it has no levels, no music, or a music file that
 * is missing or fails the sound probe. The parsing comes first because the later steps read its
 * result.
 */
#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "app/check/ContentCheck.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Json.h"
#include "engine/platform/ContentProbe.h"

namespace {

const char* const WORLDS_FILE = "json/worlds.json";

void checkWorld(CheckContext& context, const WorldConfig& world) {
    if (world.levels.empty()) context.report.warning(WORLDS_FILE, world.name, "world has no levels");
    if (world.audio.empty()) {
        context.report.warning(WORLDS_FILE, world.name, "world has no music");
        return;
    }
    std::string file = world.audio + Constants::getInstance().audioFileExtension;
    if (!context.fileExists(file)) {
        context.report.error(WORLDS_FILE, world.name + "/audio", "music file " + file + " not found");
    } else if (std::string problem = engine::probeSound(context.pathOf(file), true); !problem.empty()) {
        context.report.error(file, "", problem);
    }
}

}  // namespace

void checkWorlds(CheckContext& context) {
    GameConfig& config = GameConfig::getInstance();
    config.parseWorldJSON();
    // Without this return, a file that is not valid JSON could also be reported as having no
    // worlds.
    if (!JsonDocument(WORLDS_FILE, false).isValid()) return;
    if (config.getWorldCount() == 0) context.report.error(WORLDS_FILE, "", "no worlds");
    for (const auto& [index, world] : config.getWorldOverview()) checkWorld(context, world);
}
