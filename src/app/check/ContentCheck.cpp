/*
 * Runs the checkers over one resources folder and turns the collected report into an exit code.
 * The order matters: checkCharacters builds the prototypes that checkMaps later looks names up in.
 */
#include "app/check/ContentCheck.h"

#include <filesystem>

#include "app/check/CheckReport.h"
#include "app/check/Checks.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/ContentProbe.h"

bool CheckContext::fileExists(const std::string& relative) const {
    // The overload with an error code does not throw; a path that cannot be queried simply counts
    // as not there.
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::path(root) / relative, ignored);
}

bool CheckContext::folderExists(const std::string& relative) const {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::path(root) / relative, ignored);
}

std::string CheckContext::pathOf(const std::string& relative) const {
    return (std::filesystem::path(root) / relative).string();
}

int checkContent(const std::string& root, std::ostream& out) {
    CheckReport report;
    CheckContext context{root, report};
    auto& files = engine::FileUtils::getInstance();
    // Set before any reader runs, because they open files by names relative to the root, such as
    // json/gameconfig.json.
    files.setSearchPaths({root});
    {
        // The game's own readers report into the same list while they run.
        ScopedContentIssueReceiver receiver(report);
        // An empty relative path stands for the root itself. Without it only this one error is
        // reported, not a missing file from each checker.
        if (!context.folderExists("")) {
            report.error(root, "", "resources folder not found");
        } else {
            checkGameConfig(context);
            checkLocalization(context);
            checkWorlds(context);
            checkAudio(context);
            checkCharacters(context);
            checkMaps(context);
            checkMenus(context);
            checkPresentation(context);
        }
        engine::closeProbes();
    }
    report.print(out, root);
    // Warnings are printed but leave the exit code at 0.
    return report.errorCount() > 0 ? 1 : 0;
}
