#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FrameStats.h"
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
    const FrameStats& getStats() const { return _stats; }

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
    FrameStats _stats;
};

// Seconds on the steady clock the loop paces itself by.
double secondsNow();

// A windowed frame's fixed steps (0 while it is not due yet) and when the next one is due. Never
// more than one catch-up step: frames further behind are dropped, so a slow machine cannot
// spiral into ever longer frames.
struct FramePacing {
    int steps;
    double nextDue;
};
FramePacing paceFrame(double now, double due, double interval);

}  // namespace leapling
