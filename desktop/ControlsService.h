#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "Controls.h"
#include "engine/platform/InputBindings.h"

namespace leapling {

// The player's controls as the settings page sees them (engine::InputBindings) and as input
// translation uses them. Changes are stored at once; installed while it lives.
class ControlsService : public engine::InputBindings {
public:
    // Reads the stored controls from the process's settings store.
    ControlsService();
    ~ControlsService() override;
    ControlsService(const ControlsService&) = delete;
    ControlsService& operator=(const ControlsService&) = delete;

    const Controls& controls() const { return _controls; }

    std::string describe(engine::InputAction action, engine::InputDevice device) const override;
    void capture(engine::InputAction action, engine::InputDevice device, std::function<void()> done) override;
    bool isCapturing() const override { return _capture.has_value(); }
    void cancelCapture() override;
    void resetToDefaults() override;

    // While a capture waits: takes a key or button pressed on the captured device (Escape
    // cancels) and returns true, so the press goes no further.
    bool offerKey(SDL_Scancode key);
    bool offerButton(SDL_GameControllerButton button);

private:
    struct Capture {
        engine::InputAction action;
        engine::InputDevice device;
        std::function<void()> done;
    };
    void finishCapture();
    void store();

    Controls _controls;
    std::optional<Capture> _capture;
};

}  // namespace leapling
