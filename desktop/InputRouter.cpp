/*
 * Passes each input event on to the engine and keeps the sequence consistent while doing so. It
 * remembers which touches are down and whether the game is in the background, so repeated or
 * unmatched events are dropped and listeners see complete touches.
 */
#include "InputRouter.h"

#include <utility>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"

namespace leapling {

namespace {

using Type = InputEvent::Type;

// Scales the fractions to the frame and converts the result to design points. In an 800 x 600
// frame, (0.5, 0.25) becomes (400, 150) before the conversion.
engine::Vec2 designPoint(float fx, float fy) {
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size frame = director.getFrameSize();
    return director.convertToGL(engine::Vec2(fx * frame.width, fy * frame.height));
}

}  // namespace

void InputRouter::deliver(const InputEvent& event) {
    auto& dispatcher = engine::EventDispatcher::getInstance();
    switch (event.type) {
        case Type::KEY_DOWN:
            dispatcher.dispatchKeyPressed(event.key);
            break;
        case Type::KEY_UP:
            dispatcher.dispatchKeyReleased(event.key);
            break;
        case Type::TOUCH_DOWN:
        case Type::TOUCH_MOVE:
        case Type::TOUCH_UP:
            deliverTouch(event);
            break;
        case Type::BACKGROUND:
            enterBackground();
            break;
        case Type::FOREGROUND:
            enterForeground();
            break;
        case Type::SCREENSHOT:
        case Type::QUIT:
            break;
    }
}

// A second down for a held id, and a move or up for an id that is not down, fall through all
// branches and do nothing. That also covers the late up of a touch that enterBackground() has
// already cancelled.
void InputRouter::deliverTouch(const InputEvent& event) {
    auto& dispatcher = engine::EventDispatcher::getInstance();
    const engine::Vec2 point = designPoint(event.fx, event.fy);
    const std::vector<std::pair<int, engine::Vec2>> touch = {{event.touchId, point}};
    const bool down = _touchesDown.count(event.touchId) > 0;
    // Listeners rely on began / moved / ended coming in that order for each touch.
    if (event.type == Type::TOUCH_DOWN && !down) {
        // The map is updated before the listeners run, so it already matches the event they
        // receive.
        _touchesDown[event.touchId] = point;
        dispatcher.dispatchTouchesBegan(touch);
    } else if (event.type == Type::TOUCH_MOVE && down) {
        _touchesDown[event.touchId] = point;
        dispatcher.dispatchTouchesMoved(touch);
    } else if (event.type == Type::TOUCH_UP && down) {
        _touchesDown.erase(event.touchId);
        dispatcher.dispatchTouchesEnded(touch);
    }
}

void InputRouter::enterBackground() {
    if (_inBackground) return;
    _inBackground = true;
    // A finger still down when the game leaves the screen would otherwise stay held.
    if (!_touchesDown.empty()) {
        // The touches are copied out and the map cleared before dispatching, each with its last
        // known position. This comes before the application's hook, so touches are released before
        // the game is told to pause.
        const std::vector<std::pair<int, engine::Vec2>> cancelled(_touchesDown.begin(), _touchesDown.end());
        _touchesDown.clear();
        engine::EventDispatcher::getInstance().dispatchTouchesCancelled(cancelled);
    }
    if (_application)
        _application->applicationDidEnterBackground();
    else
        engine::Director::getInstance().stopAnimation();
}

// Does nothing unless a background event came first, so pauses and resumes stay paired. Cancelled
// touches are not restored; a finger needs a new down event.
void InputRouter::enterForeground() {
    if (!_inBackground) return;
    _inBackground = false;
    if (_application)
        _application->applicationWillEnterForeground();
    else
        engine::Director::getInstance().startAnimation();
}

}  // namespace leapling
