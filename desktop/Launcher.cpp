#include "Launcher.h"

#include <cstdio>
#include <cstdlib>

#include "DataPaths.h"
#include "InputScript.h"
#include "Language.h"
#include "Options.h"
#include "Session.h"

namespace leapling {

namespace {

// Fills in the defaults and checks what can be checked before anything starts; returns the
// first problem, or "".
std::string completeOptions(LauncherOptions& options) {
    LaunchOptions& launch = options.launch;
    if (launch.resources.empty())
        launch.resources = defaultResourcesDir();
    else if (!isDirectory(launch.resources))
        return launch.resources + ": no such folder (--resources)";
    for (const std::string* file : {&options.screenshot, &options.report, &options.stats, &options.record})
        if (!file->empty() && !parentDirectoryExists(*file)) return *file + ": its folder does not exist";
    if (launch.language.empty())
        launch.language = languageFromEnvironment([](const char* name) { return std::getenv(name); });
    // Last, because it creates the folder: a refused command line leaves nothing behind.
    std::string error;
    if (launch.dataDir.empty() && (launch.dataDir = defaultDataDir(error)).empty()) return error;
    return prepareDirectory(launch.dataDir, error) ? "" : error;
}

}  // namespace

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "leapling: %s\n", message.c_str());
    return code;
}

int runLauncher(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return fail(EXIT_USAGE, parsed.error);
    LauncherOptions& options = parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return EXIT_NORMAL;
    }
    if (options.version) {
        std::printf("leapling %s\n", LEAPLING_VERSION);
        return EXIT_NORMAL;
    }
    ParsedScript script;
    if (!options.script.empty()) script = readInputScript(options.script);
    if (!script.error.empty()) return fail(EXIT_USAGE, script.error);
    if (const std::string problem = completeOptions(options); !problem.empty())
        return fail(EXIT_USAGE, problem);
    return runSession(options, std::move(script.events));
}

}  // namespace leapling
