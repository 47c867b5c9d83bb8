#pragma once

#include <optional>
#include <string>
#include <vector>

#include "InputEvent.h"
#include "InputRouter.h"
#include "SdlInput.h"

namespace engine {
class Renderer;
}

namespace leapling {

class ScriptRecorder;

struct LoopSettings {
    std::vector<TimedInputEvent> script;  // by frame
    std::optional<long long> frameLimit;  // stop after this many frames
    bool windowed = false;                // real-time with a window; else one step and one draw per frame
};

// Steps the director at its fixed frame interval and draws. Frames count from 0; the script's
// events of frame N are delivered just before step N, real input before the next step.
class FrameLoop {
public:
    // The renderer, router and recorder (which may be null) must outlive the loop.
    FrameLoop(LoopSettings settings, engine::Renderer& renderer, InputRouter& router,
              ScriptRecorder* recorder);

    // Runs until the frame limit, a script's quit, the window closing or the director's end.
    void run();
    long long getFramesRun() const { return _frame; }
    // Draws the current state once more and saves it; false when the file cannot be written.
    bool saveScreenshot(const std::string& pngFile);

private:
    void runHeadless();
    void runWindowed();
    bool limitReached() const;
    // Delivers real input; false when the user closed the window.
    bool pollSystemEvents();
    // Delivers the script's events of the coming frame; false when one of them is quit.
    bool deliverScriptEvents();
    void step();
    void draw();
    bool drawAndSave(const std::vector<std::string>& pngFiles);

    LoopSettings _settings;
    engine::Renderer& _renderer;
    InputRouter& _router;
    ScriptRecorder* _recorder;
    SdlInput _input;
    size_t _nextScriptEvent = 0;
    long long _frame = 0;
    std::vector<std::string> _pendingScreenshots;
};

}  // namespace leapling
