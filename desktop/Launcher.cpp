/*
 * Takes the program from its command line to a running session. runLauncher parses the arguments,
 * sets up logging, answers help and version, reads the input script, has completeOptions fill in
 * and check the paths and the language, and hands the result to runSession. A problem found on the
 * way ends the run through fail with the usage exit code, before a session starts.
 */
#include "Launcher.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "DataPaths.h"
#include "GameEntry.h"
#include "InputScript.h"
#include "Language.h"
#include "Logging.h"
#include "Options.h"
#include "Session.h"

namespace leapling {

namespace {

// The separator goes in only once there is text, so "en" and "de" give "en, de" and an empty list
// gives "".
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
}

// --lang first, then the language chosen in the settings, then the system's preferred ones.
std::string languageFor(const LaunchOptions& launch, const std::vector<std::string>& shipped) {
    // No check against the shipped list here: completeOptions has already made it for a language
    // given on the command line.
    if (!launch.language.empty()) return launch.language;
    const std::string stored =
        storedLanguage((std::filesystem::path(launch.dataDir) / "settings.db").string());
    // A stored language counts only while the game ships it; otherwise, as when none is stored,
    // the choice falls to the system's languages.
    if (std::find(shipped.begin(), shipped.end(), stored) != shipped.end()) return stored;
    const auto variable = [](const char* name) -> const char* { return std::getenv(name); };
    return chooseLanguage(preferredLanguages(variable, systemLocales()), shipped);
}

// Fills in the defaults and checks what can be checked before anything starts; returns the
// first problem, or "".
std::string completeOptions(LauncherOptions& options) {
    // A reference, so the defaults filled in below reach the caller's options and, through them,
    // the session.
    LaunchOptions& launch = options.launch;
    if (launch.resources.empty()) {
        if ((launch.resources = defaultResourcesDir()).empty())
            return "no resources folder beside the program or where it is installed (use --resources)";
    } else if (!isDirectory(launch.resources)) {
        return launch.resources + ": no such folder (--resources)";
    }
    // Output files are checked now, so that a mistyped folder is reported before the run and not
    // when its results are due. Options left empty are skipped.
    for (const std::string* file : {&options.screenshot, &options.report, &options.stats, &options.record})
        if (!file->empty() && !parentDirectoryExists(*file)) return *file + ": its folder does not exist";
    // This needs the resources folder settled above. When the list comes back empty, any --lang
    // code is let through, since there is nothing to compare it with.
    const std::vector<std::string> shipped = shippedLanguages(launch.resources);
    if (!launch.language.empty() && !shipped.empty() &&
        std::find(shipped.begin(), shipped.end(), launch.language) == shipped.end())
        return "--lang " + launch.language + ": not a language the game ships; it ships " + joined(shipped);
    // Last, because it creates the folder: a refused command line leaves nothing behind.
    std::string error;
    if (launch.dataDir.empty() && (launch.dataDir = defaultDataDir(error)).empty()) return error;
    if (!prepareDirectory(launch.dataDir, error)) return error;
    // Must follow the data folder steps, because languageFor looks for settings.db in
    // launch.dataDir.
    launch.language = languageFor(launch, shipped);
    return {};
}

}  // namespace

int fail(int code, const std::string& message) {
    std::fprintf(stderr, "leapling: %s\n", message.c_str());
    return code;
}

int runLauncher(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Checked before help and version, so a bad option beside --help still ends with code 2.
    if (!parsed.error.empty()) return fail(EXIT_USAGE, parsed.error);
    LauncherOptions& options = parsed.options;
    setUpLogging(options.verbose);
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return EXIT_NORMAL;
    }
    if (options.version) {
        std::printf("leapling %s\n", LEAPLING_VERSION);
        return EXIT_NORMAL;
    }
    // Stays empty without --script, so the session then gets no events. The script is read before
    // completeOptions, so a faulty one is refused before the data folder is created.
    ParsedScript script;
    if (!options.script.empty()) script = readInputScript(options.script);
    if (!script.error.empty()) return fail(EXIT_USAGE, script.error);
    if (const std::string problem = completeOptions(options); !problem.empty())
        return fail(EXIT_USAGE, problem);
    return runSession(options, std::move(script.events));
}

}  // namespace leapling
