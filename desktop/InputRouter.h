#pragma once

#include <map>

#include "InputEvent.h"
#include "engine/base/Geometry.h"

namespace engine {
class Application;
}

namespace leapling {

// Hands input events to the engine: keys and touches to the event dispatcher (touches in
// design points), background and foreground to the application's life-cycle hooks.
class InputRouter {
public:
    // `application` may be null (the engine demo); then the frame loop itself pauses.
    explicit InputRouter(engine::Application* application) : _application(application) {}

    // Screenshots and quit are the frame loop's; they are ignored here.
    void deliver(const InputEvent& event);
    bool isInBackground() const { return _inBackground; }

private:
    void deliverTouch(const InputEvent& event);
    void enterBackground();
    void enterForeground();

    engine::Application* _application;
    std::map<int, engine::Vec2> _touchesDown;  // id -> last position, in points
    bool _inBackground = false;
};

}  // namespace leapling
