/*
 * Appends input events to a text file, one formatScriptLine result per line below a # heading, and
 * flushes after each write so that nothing waits in the stdio buffer.
 */
#include "ScriptRecorder.h"

#include <cerrno>
#include <cstring>

#include "InputScript.h"

namespace leapling {

ScriptRecorder::~ScriptRecorder() {
    if (_file) std::fclose(_file);
}

bool ScriptRecorder::open(const std::string& fileName, std::string& error) {
    _file = std::fopen(fileName.c_str(), "w");
    if (!_file) {
        error = fileName + ": cannot be written (" + std::strerror(errno) + ")";
        return false;
    }
    std::fputs("# leapling input recording: <frame> <event> [arguments]\n", _file);
    std::fflush(_file);
    return true;
}

void ScriptRecorder::record(const TimedInputEvent& event) {
    // Until open has succeeded, events are dropped silently.
    if (!_file) return;
    std::fprintf(_file, "%s\n", formatScriptLine(event).c_str());
    std::fflush(_file);
}

}  // namespace leapling
