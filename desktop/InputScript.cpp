/*
 * Reads input scripts into events ordered by frame, and writes single events back in the same line
 * format. Reading narrows from file to text to line to arguments, and the line and argument
 * helpers return a problem text in which empty means success. The first problem ends the parse,
 * and parseInputScript() adds the file name and line number to it.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ParseNumber.h"
#include "ScriptKeys.h"

namespace leapling {

namespace {

using Type = InputEvent::Type;

// One table serves both reading and writing, so a recorded name is one the parser knows. It is
// built on first use.
const std::map<std::string, Type>& eventNames() {
    static const std::map<std::string, Type> names = {
        {"key-down", Type::KEY_DOWN},     {"key-up", Type::KEY_UP},         {"touch-down", Type::TOUCH_DOWN},
        {"touch-move", Type::TOUCH_MOVE}, {"touch-up", Type::TOUCH_UP},     {"background", Type::BACKGROUND},
        {"foreground", Type::FOREGROUND}, {"screenshot", Type::SCREENSHOT}, {"quit", Type::QUIT},
    };
    return names;
}

// Searches the table by value, which is fine for so few entries; a type missing from it gives an
// empty name.
std::string nameOf(Type type) {
    for (const auto& [name, value] : eventNames())
        if (value == type) return name;
    return {};
}

// Fills the event's arguments from the rest of the line; returns what is wrong, or "".
std::string parseArguments(std::vector<std::string> words, InputEvent& event) {
    const bool isKey = event.type == Type::KEY_DOWN || event.type == Type::KEY_UP;
    const bool isTouch =
        event.type == Type::TOUCH_DOWN || event.type == Type::TOUCH_MOVE || event.type == Type::TOUCH_UP;
    // A key event takes its key, a touch takes id, x and y, a screenshot takes its file, and the
    // rest take nothing. Checking the count here makes the indexing below valid.
    const size_t wanted = isKey ? 1 : isTouch ? 3 : event.type == Type::SCREENSHOT ? 1 : 0;
    if (words.size() != wanted)
        return nameOf(event.type) + " takes " + std::to_string(wanted) + " argument(s), got " +
               std::to_string(words.size());
    if (isKey) {
        event.key = keyForScriptName(words[0]);
        return event.key == engine::KeyCode::KEY_NONE ? "unknown key '" + words[0] + "'" : "";
    }
    if (isTouch) {
        if (!parseNumber(words[0], event.touchId) || event.touchId < 0 || event.touchId > MAX_TOUCH_ID)
            return "touch id '" + words[0] + "' is not a whole number from 0 to " +
                   std::to_string(MAX_TOUCH_ID);
        // Written as !(value >= 0) rather than value < 0 so that NaN, which fails every
        // comparison, is refused too.
        if (!parseNumber(words[1], event.fx) || !parseNumber(words[2], event.fy) || !(event.fx >= 0) ||
            !(event.fx <= 1) || !(event.fy >= 0) || !(event.fy <= 1))
            return "touch position '" + words[1] + " " + words[2] + "' is not two fractions from 0 to 1";
    }
    if (event.type == Type::SCREENSHOT) event.file = words[0];
    return {};
}

// Returns what is wrong with the line, or "" (an empty or comment-only line gives no event).
std::string parseLine(const std::string& line, std::vector<TimedInputEvent>& events) {
    // Without a '#', find() gives npos and substr() keeps the whole line. The cut is made before
    // splitting into words, so a screenshot's file name can contain neither '#' nor spaces.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    if (words.empty()) return {};
    TimedInputEvent timed;
    // Example: "12 touch-down 0 0.5 0.25" is frame 12, touch id 0, halfway across and a quarter of
    // the way down.
    if (!parseNumber(words[0], timed.frame) || timed.frame < 0)
        return "frame '" + words[0] + "' is not a whole number from 0";
    if (words.size() < 2) return "an event name must follow the frame";
    const auto name = eventNames().find(words[1]);
    if (name == eventNames().end()) return "unknown event '" + words[1] + "'";
    timed.event.type = name->second;
    // The size check above guarantees two words, so begin() + 2 is at most end(), which gives an
    // empty argument list.
    const std::string problem = parseArguments({words.begin() + 2, words.end()}, timed.event);
    if (problem.empty()) events.push_back(timed);
    return problem;
}

// The shortest text that reads back as the same float, so a recording replays bit for bit.
std::string formatFraction(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    return std::string(text, result.ptr);
}

}  // namespace

// Sorting is stable, so events of the same frame keep their order in the text, such as a
// touch-down before its touch-up. The frame loop stops at the first event of a later frame, so an
// unsorted list would hold back the earlier ones behind it.
ParsedScript parseInputScript(const std::string& text, const std::string& fileName) {
    ParsedScript parsed;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Empty and comment lines count too, so the number matches what an editor shows.
        ++lineNumber;
        // Removes what a Windows line ending leaves behind after getline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string problem = parseLine(line, parsed.events);
        if (!problem.empty()) {
            parsed.error = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            // Events parsed before the bad line are discarded, so an error never comes with half a
            // script.
            parsed.events.clear();
            return parsed;
        }
    }
    // Lines may be grouped by subject rather than by time; delivery is by frame.
    std::stable_sort(parsed.events.begin(), parsed.events.end(),
                     [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.frame < b.frame; });
    return parsed;
}

ParsedScript readInputScript(const std::string& fileName) {
    std::error_code failure;
    // With the error code a missing file or a directory is reported through `failure` instead of
    // an exception. The size is compared with the limit before any content is loaded into memory.
    const auto size = std::filesystem::file_size(fileName, failure);
    std::ifstream in(fileName, std::ios::binary);
    if (failure || !in) return {{}, fileName + ": cannot be read"};
    if (size > MAX_SCRIPT_BYTES) return {{}, fileName + ": larger than an input script may be"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseInputScript(text.str(), fileName);
}

// The inverse of parseLine() for one event, without a line break at the end. Events that take no
// arguments reach the default case and give just frame and name, such as "30 background".
std::string formatScriptLine(const TimedInputEvent& timed) {
    const InputEvent& event = timed.event;
    std::string line = std::to_string(timed.frame) + " " + nameOf(event.type);
    switch (event.type) {
        case Type::KEY_DOWN:
        case Type::KEY_UP:
            return line + " " + scriptNameOfKey(event.key);
        case Type::TOUCH_DOWN:
        case Type::TOUCH_MOVE:
        case Type::TOUCH_UP:
            return line + " " + std::to_string(event.touchId) + " " + formatFraction(event.fx) + " " +
                   formatFraction(event.fy);
        case Type::SCREENSHOT:
            return line + " " + event.file;
        default:
            return line;
    }
}

}  // namespace leapling
