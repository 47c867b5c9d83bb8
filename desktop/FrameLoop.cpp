#include "FrameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "ScriptRecorder.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace leapling {

namespace {

// After a stall (a breakpoint, a dragged window) the game skips ahead at most this much rather
// than running hundreds of frames to catch up.
constexpr double MAX_CATCH_UP_SECONDS = 0.25;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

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
    double previous = secondsNow(), due = 0;
    while (!limitReached() && pollSystemEvents()) {
        const double now = secondsNow();
        due += std::min(now - previous, MAX_CATCH_UP_SECONDS);
        previous = now;
        const double interval = director.getAnimationInterval();
        bool stepped = false;
        while (due >= interval && !limitReached()) {
            if (!deliverScriptEvents()) return;
            step();
            due -= interval;
            stepped = true;
            if (director.isEndRequested()) return;
            // A screenshot asked for at this frame shows this frame, not a later one.
            if (!_pendingScreenshots.empty()) break;
        }
        if (stepped)
            draw();
        else
            SDL_Delay(1);
    }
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
    engine::Director::getInstance().mainLoopStep();
    ++_frame;
}

void FrameLoop::draw() {
    drawAndSave(_pendingScreenshots);
    _pendingScreenshots.clear();
}

bool FrameLoop::saveScreenshot(const std::string& pngFile) { return drawAndSave({pngFile}); }

bool FrameLoop::drawAndSave(const std::vector<std::string>& pngFiles) {
    _renderer.beginFrame();
    engine::Director::getInstance().drawScene(_renderer);
    // A window's picture must be read before it is presented.
    bool saved = true;
    for (const std::string& file : pngFiles) saved = _renderer.saveScreenshot(file) && saved;
    _renderer.endFrame();
    return saved;
}

}  // namespace leapling
