/*
 * Turns the argument list into LauncherOptions, or into one error line. parseOptions looks each
 * name up in the valueOptions table, whose rules parse and store a value, and falls back to
 * applyFlag for switches without one. It stops at the first problem; once all arguments are read,
 * levelFileConflict checks the combination. Defaults that depend on the machine, such as folders,
 * are not filled in here.
 */
#include "Options.h"

#include <functional>
#include <map>

#include "Language.h"
#include "LevelFileOptions.h"
#include "ParseNumber.h"

namespace leapling {

namespace {

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a whole number. An upper-case 'X' is not a separator. The options change only after both
// sides have passed.
bool parseWindowSize(const std::string& text, LauncherOptions& options) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(std::string_view(text).substr(0, x), w) ||
        !parseNumber(std::string_view(text).substr(x + 1), h))
        return false;
    // The valueOptions table and its error text spell the limit out as 8192, so a change of
    // MAX_WINDOW_SIDE must be made there too.
    if (w < 1 || h < 1 || w > MAX_WINDOW_SIDE || h > MAX_WINDOW_SIDE) return false;
    options.windowWidth = w;
    options.windowHeight = h;
    options.windowGiven = true;
    return true;
}

// "1:2" means world 1, level 2, both counted from 0. A missing side, as in "1:", fails because
// parseNumber refuses empty text.
bool parseLevel(const std::string& text, LauncherOptions& options) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    int world = 0, level = 0;
    if (!parseNumber(std::string_view(text).substr(0, colon), world) ||
        !parseNumber(std::string_view(text).substr(colon + 1), level) || world < 0 || level < 0)
        return false;
    options.launch.world = world;
    options.launch.level = level;
    return true;
}

// 0 is a valid count and differs from an option not given, because options.frames is an optional.
bool parseFrames(const std::string& text, LauncherOptions& options) {
    long long frames = 0;
    if (!parseNumber(std::string_view(text), frames) || frames < 0) return false;
    options.frames = frames;
    return true;
}

// Accepts whole locale names too: "de_DE" is stored as "de". Whether the game ships the language
// cannot be told here, as the resources folder is not settled yet.
bool parseLanguage(const std::string& text, LauncherOptions& options) {
    options.launch.language = languageCode(text);
    return !options.launch.language.empty();
}

// Shared by the options that take a path as it stands. An empty value, as in "--script=", returns
// false and so becomes an error in parseOptions.
bool storeIn(std::string& target, const std::string& text) {
    target = text;
    return !text.empty();
}

using ValueOption = std::function<bool(const std::string&, LauncherOptions&)>;

// One option that takes a value. apply returns false to refuse the value, and parseOptions then
// builds its message from expected, so that text must read well after "expected" and after "needs
// a value:".
struct ValueRule {
    ValueOption apply;
    const char* expected;  // what a good value looks like, for the error line
};

// Built once, on the first call, and returned by reference, so an iterator from one call can be
// compared with end() from another. A new entry here is enough for parseOptions to accept both
// spellings of the option; usageText needs its line by hand.
const std::map<std::string, ValueRule>& valueOptions() {
    static const std::map<std::string, ValueRule> rules = {
        {"--resources", {[](auto& v, auto& o) { return storeIn(o.launch.resources, v); }, "a folder"}},
        {"--data-dir", {[](auto& v, auto& o) { return storeIn(o.launch.dataDir, v); }, "a folder"}},
        {"--window", {parseWindowSize, "WIDTHxHEIGHT, each 1 to 8192 pixels"}},
        {"--frames", {parseFrames, "a whole number of frames, 0 or more"}},
        {"--level", {parseLevel, "WORLD:LEVEL, two whole numbers from 0"}},
        {"--level-file", {parseLevelFile, "a .tmx map file"}},
        {"--world", {parseWorld, "a whole number from 0"}},
        {"--preview", {parsePreview, "a .png file"}},
        {"--script", {[](auto& v, auto& o) { return storeIn(o.script, v); }, "a file"}},
        {"--record", {[](auto& v, auto& o) { return storeIn(o.record, v); }, "a file"}},
        {"--screenshot", {[](auto& v, auto& o) { return storeIn(o.screenshot, v); }, "a file"}},
        {"--report", {[](auto& v, auto& o) { return storeIn(o.report, v); }, "a file"}},
        {"--stats", {[](auto& v, auto& o) { return storeIn(o.stats, v); }, "a file"}},
        {"--lang", {parseLanguage, "a two-letter language code such as en or de"}},
    };
    return rules;
}

// Each match sets its member and returns the assigned true; false means the name is no known
// switch.
bool applyFlag(const std::string& name, LauncherOptions& options) {
    if (name == "--headless") return options.launch.headless = true;
    if (name == "--check") return options.check = true;
    if (name == "--fullscreen") return options.fullscreen = true;
    if (name == "--verbose" || name == "-v") return options.verbose = true;
    if (name == "--demo") return options.demo = true;
    if (name == "--help" || name == "-h") return options.help = true;
    if (name == "--version") return options.version = true;
    return false;
}

}  // namespace

// On an error the options are only partly filled, so callers must look at error first. When an
// option is repeated, the later value overwrites the earlier one.
ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The first '=' splits the argument: in "--window=800x600" it is at index 8, giving the
        // name "--window" and the value "800x600". Later '=' signs stay in the value. Without one,
        // substr(0, npos) keeps the whole argument as the name.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const auto rule = valueOptions().find(name);
        if (rule == valueOptions().end()) {
            // Switches take no value, so "--headless=1" is reported as unknown.
            if (equals == std::string::npos && applyFlag(name, parsed.options)) continue;
            parsed.error = "unknown option '" + argument + "' (see --help)";
            return parsed;
        }
        const bool inline_ = equals != std::string::npos;
        // Guards the arguments[++i] below, which would read past the end when the option is the
        // last argument.
        if (!inline_ && i + 1 >= arguments.size()) {
            parsed.error = name + " needs a value: " + rule->second.expected;
            return parsed;
        }
        // The following argument is taken as the value whatever it looks like, even with leading
        // dashes; ++i keeps the loop from reading it again as an option.
        const std::string value = inline_ ? argument.substr(equals + 1) : arguments[++i];
        if (!rule->second.apply(value, parsed.options)) {
            parsed.error = "bad value '" + value + "' for " + name + ": expected " + rule->second.expected;
            return parsed;
        }
    }
    // Has to wait for the end of the loop, because options may come in any order: --world may
    // stand before its --level-file.
    parsed.error = levelFileConflict(parsed.options);
    return parsed;
}

// Kept by hand beside the code: the option names, the 600 frames of DEFAULT_HEADLESS_FRAMES, the
// script's key names and the exit codes are repeated here and must change with their sources.
std::string usageText() {
    return R"(usage: leapling [options]
  --resources DIR     content root (default: the installed or source resources/)
  --data-dir DIR      where the settings store lives (default: the user's data folder)
  --window WxH        window or offscreen size in pixels (default: the size the window had
                      when the game last ended, else 1280x720)
  --fullscreen        start in fullscreen (F11 or Alt+Enter switches at any time)
  --headless          no window, offscreen rendering, dummy audio; only the frames that are
                      saved as screenshots are drawn; without --frames and without a
                      script that quits, the run stops after 600 frames
  --frames N          stop after N frames (one frame is one fixed 1/60 s step)
  --level W:L         load the game data, then start level L of world W directly
  --level-file MAP    play a Tiled map (.tmx) at once and reload it whenever it is saved;
                      nothing of the run is saved
  --world N           the world (from 0) such a map plays in (default: its "world"
                      property, else the world of its tiles)
  --preview FILE      with --level or --level-file: draw the whole level (every layer and
                      object) into a PNG, headless, and exit
  --script FILE       replay timed input events (see below)
  --record FILE       write what the player does as such a script
  --screenshot FILE   PNG of the last frame
  --report FILE       JSON summary at exit
  --stats FILE        JSON frame statistics at exit: frame intervals, draw and step times,
                      heap allocations per step, CPU time, resident memory
  --lang CODE         play in this language (en, de, fr, es) instead of the one chosen in
                      the settings or, at the first start, the system's
  --check             validate all content, print problems, exit 1 if any
  --demo              show the engine's demo scene instead of the game
  -v, --verbose       also log what the game is doing, not only warnings and errors
  --help, --version

Input script: one event a line, '#' starts a comment; frames count from 0 and the events of
frame N are delivered before its step ("N quit" ends the run before frame N; "N screenshot F"
saves frame N once it is drawn):
  <frame> key-down <key>     keys: left right up down a d w s escape enter space p q f tab backspace
  <frame> key-up <key>
  <frame> touch-down <id> <fx> <fy>   fractions of the screen, 0..1, y from the top
  <frame> touch-move <id> <fx> <fy>
  <frame> touch-up <id> <fx> <fy>
  <frame> background | foreground | quit
  <frame> screenshot <file>

Exit codes: 0 normal end; 1 content problems (--check) or a game that cannot start; 2 bad
command line.
)";
}

}  // namespace leapling
