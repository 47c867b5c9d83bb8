#pragma once

#include <string>
#include <vector>

#include "InputEvent.h"

namespace leapling {

struct ParsedScript {
    std::vector<TimedInputEvent> events;  // by frame; the file's order within a frame
    std::string error;                    // "FILE:LINE: what is wrong"; empty when fine
};

ParsedScript parseInputScript(const std::string& text, const std::string& fileName);
ParsedScript readInputScript(const std::string& fileName);

// The script line for an event, without the line end.
std::string formatScriptLine(const TimedInputEvent& timed);

// Hours of recorded play fit in far less; anything bigger is not a script.
inline constexpr unsigned long long MAX_SCRIPT_BYTES = 64ull << 20;

// Touch ids a script may use; the mouse is 0, fingers take the next ones.
inline constexpr int MAX_TOUCH_ID = 31;

}  // namespace leapling
