#include "FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "AllocationCount.h"
#include "ScriptRecorder.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace leapling {

namespace {

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

FrameLoop::FrameLoop(LoopSettings settings, engine::Renderer& renderer, InputRouter& router,
                     ScriptRecorder* recorder)
    : _settings(std::move(settings)), _renderer(renderer), _router(router), _recorder(recorder) {}

void FrameLoop::run() {
    if (_settings.windowed)
        runWindowed();
    else
        runHeadless();
}

void FrameLoop::runHeadless() {
    auto& director = engine::Director::getInstance();
    // Drawing is pure output, and the software renderer costs far more than a step: headless
    // runs draw only the frames that are saved.
    while (!limitReached() && pollSystemEvents() && deliverScriptEvents()) {
        step();
        if (!_pendingScreenshots.empty()) draw();
        if (director.isEndRequested()) return;
    }
}

void FrameLoop::runWindowed() {
    auto& director = engine::Director::getInstance();
    double due = secondsNow();
    while (!limitReached() && pollSystemEvents()) {
        const double now = secondsNow();
        const FramePacing pacing = paceFrame(now, due, director.getAnimationInterval());
        if (pacing.steps == 0) {
            // Sleeping, not polling: an idle screen costs next to nothing between its frames.
            sleepFor(pacing.nextDue - now);
            continue;
        }
        due = pacing.nextDue;
        for (int i = 0; i < pacing.steps && !limitReached(); ++i) {
            if (!deliverScriptEvents()) return;
            step();
            if (director.isEndRequested()) return;
            // A screenshot asked for at this frame shows this frame, not a later one.
            if (!_pendingScreenshots.empty()) break;
        }
        draw();
    }
}

FramePacing paceFrame(double now, double due, double interval) {
    if (now < due) return {0, due};
    const double late = now - due;
    if (late < interval) return {1, due + interval};
    // A frame behind: one catch-up step keeps the game's clock.
    if (late < 2 * interval) return {2, due + 2 * interval};
    // Further behind (a slow machine, a stall): the missed frames are dropped, not run.
    return {2, now + interval};
}

bool FrameLoop::limitReached() const { return _settings.frameLimit && _frame >= *_settings.frameLimit; }

bool FrameLoop::pollSystemEvents() {
    std::vector<InputEvent> events;
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (!_settings.windowed) continue;  // headless runs take input from scripts only
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            engine::Director::getInstance().setFrameSize(
                engine::Size(_renderer.getWidth(), _renderer.getHeight()));
        _input.translate(event, events);
    }
    if (quit) events.emplace_back(InputEvent::Type::QUIT);
    for (const InputEvent& input : events) {
        if (_recorder) _recorder->record({_frame, input});
        _router.deliver(input);
    }
    return !quit;
}

bool FrameLoop::deliverScriptEvents() {
    const auto& script = _settings.script;
    for (; _nextScriptEvent < script.size() && script[_nextScriptEvent].frame <= _frame; ++_nextScriptEvent) {
        const InputEvent& event = script[_nextScriptEvent].event;
        if (event.type == InputEvent::Type::QUIT) return false;
        if (event.type == InputEvent::Type::SCREENSHOT)
            _pendingScreenshots.push_back(event.file);
        else
            _router.deliver(event);
    }
    return true;
}

void FrameLoop::step() {
    const double start = secondsNow();
    startCountingAllocations();
    engine::Director::getInstance().mainLoopStep();
    const uint64_t allocations = stopCountingAllocations();
    _stats.addStep(secondsNow() - start, allocations);
    ++_frame;
}

void FrameLoop::draw() {
    drawAndSave(_pendingScreenshots);
    _pendingScreenshots.clear();
}

bool FrameLoop::saveScreenshot(const std::string& pngFile) { return drawAndSave({pngFile}); }

bool FrameLoop::drawAndSave(const std::vector<std::string>& pngFiles) {
    const double start = secondsNow();
    _renderer.beginFrame();
    engine::Director::getInstance().drawScene(_renderer);
    // A window's picture must be read before it is presented.
    bool saved = true;
    for (const std::string& file : pngFiles) saved = _renderer.saveScreenshot(file) && saved;
    _renderer.endFrame();
    const double presented = secondsNow();
    _stats.addPicture(presented - start, presented);
    return saved;
}

}  // namespace leapling
