/*
 * Holds the controls in use and lets the player rebind one action at a time. capture leaves a
 * request in _capture; the next fitting press, offered through offerKey or offerButton, is bound
 * and stored, and finishCapture then calls `done`. With no request waiting, the offers return
 * false and the press goes its usual way.
 */
#include "ControlsService.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"

namespace leapling {

ControlsService::ControlsService() : _controls(loadControls(engine::SettingsStore::getInstance())) {
    engine::setInputBindings(this);
}

ControlsService::~ControlsService() {
    // Another object may have been installed since, and its registration must stay.
    if (engine::getInputBindings() == this) engine::setInputBindings(nullptr);
}

std::string ControlsService::describe(engine::InputAction action, engine::InputDevice device) const {
    std::string text;
    const auto add = [&text](const std::string& name) { text += (text.empty() ? "" : " / ") + name; };
    const size_t at = static_cast<size_t>(action);
    if (device == engine::InputDevice::KEYBOARD)
        for (SDL_Scancode key : _controls.keys[at]) add(keyName(key));
    else
        for (SDL_GameControllerButton button : _controls.buttons[at]) add(buttonName(button));
    return text;
}

void ControlsService::capture(engine::InputAction action, engine::InputDevice device,
                              std::function<void()> done) {
    cancelCapture();  // the one waiting before hears that it ended
    _capture = Capture{action, device, std::move(done)};
}

void ControlsService::cancelCapture() {
    if (_capture) finishCapture();
}

void ControlsService::resetToDefaults() {
    _capture.reset();
    _controls = Controls::defaults();
    store();
}

bool ControlsService::offerKey(SDL_Scancode key) {
    if (!_capture) return false;
    // Escape ends a capture for either device, so a button capture can be left without a
    // controller; it also means that no capture can bind Escape.
    if (key != SDL_SCANCODE_ESCAPE) {
        if (_capture->device != engine::InputDevice::KEYBOARD) return true;  // a key does not bind a button
        _controls.bindKey(_capture->action, key);
        store();
    }
    finishCapture();
    return true;
}

bool ControlsService::offerButton(SDL_GameControllerButton button) {
    if (!_capture) return false;
    // A button pressed during a key capture is used up, and the capture goes on waiting.
    if (_capture->device != engine::InputDevice::CONTROLLER) return true;
    _controls.bindButton(_capture->action, button);
    store();
    finishCapture();
    return true;
}

void ControlsService::finishCapture() {
    // `done` may start the next capture.
    const std::function<void()> done = std::move(_capture->done);
    // Cleared before the call, as a reset after it would wipe out a capture that `done` has just
    // started.
    _capture.reset();
    if (done) done();
}

void ControlsService::store() {
    if (!saveControls(engine::SettingsStore::getInstance(), _controls))
        engine::log("controls", "the controls could not be stored; they last until the game ends");
}

}  // namespace leapling
