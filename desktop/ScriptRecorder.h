#pragma once

#include <cstdio>
#include <string>

#include "InputEvent.h"

namespace leapling {

// Writes real input as an input script, one line as each event happens, so a run that is
// killed still leaves what was played so far.
class ScriptRecorder {
public:
    ScriptRecorder() = default;
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    // False (with the reason in `error`) when the file cannot be created.
    bool open(const std::string& fileName, std::string& error);
    void record(const TimedInputEvent& event);

private:
    std::FILE* _file = nullptr;
};

}  // namespace leapling
