/*
 * Builds the progress part of the run report as JSON text from Gamedata and the settings store.
 * The result is a list of members without surrounding braces, so the caller has to put it inside
 * an object.
 */
#include "app/ProgressReport.h"

#include <map>
#include <vector>

#include "engine/platform/SettingsStore.h"
#include "progress/Gamedata.h"

namespace {

std::string jsonArray(const std::vector<int32_t>& values) {
    std::string out = "[";
    // The separator goes before each value except the first, so an empty list gives "[]" and the
    // values 1 and 2 give "[1, 2]".
    for (size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

std::string jsonTables(const std::map<int, std::vector<int32_t>>& tables) {
    std::string out = "{";
    for (const auto& [world, values] : tables) {
        // A length above 1 means an entry already follows the opening brace, so a comma is due.
        if (out.size() > 1) out += ", ";
        // JSON keys must be strings, hence the quotes around the world number: world 0 with 1 and
        // 2 becomes "0": [1, 2].
        out += "\"" + std::to_string(world) + "\": " + jsonArray(values);
    }
    return out + "}";
}

// Only a run whose progress is not all in the store says so.
std::string savingMembers() {
    const engine::SettingsStore& store = engine::SettingsStore::getInstance();
    std::string out;
    if (!store.isSaving() || !Gamedata::getInstance().isSaved()) {
        // If the store itself is saving, we are here because Gamedata is not saved, which is
        // reported as a failed write; otherwise the store gives its own reason.
        const engine::SaveProblem problem =
            store.isSaving() ? engine::SaveProblem::WriteFailed : store.saveProblem();
        out += std::string(", \"saving\": false, \"savingProblem\": \"") + engine::describeSaveProblem(problem) + "\"";
    }
    // A negative count leaves the member out, while a count of 0 is still reported.
    if (store.recoveredRecords() >= 0)
        out += ", \"recoveredRecords\": " + std::to_string(store.recoveredRecords());
    return out;
}

}  // namespace

std::string progressReportMember() {
    const Gamedata& data = Gamedata::getInstance();
    return "\"progress\": {\"cash\": " + std::to_string(data.getPlayerTotalCash()) +
           ", \"reviveCash\": " + std::to_string(data.getPlayerReviveCash()) +
           ", \"playerId\": " + std::to_string(data.getPlayerId()) +
           ", \"unlockedWorlds\": " + jsonArray(data.getUnlockedWorlds()) +
           ", \"unlockedLevels\": " + jsonTables(data.getUnlockedLevels()) +
           ", \"stars\": " + jsonTables(data.getStarMap()) + "}" + savingMembers();
}
