/*
 * Feeds hand-built SDL events to the input translator and compares what comes out, written as
 * script lines so that one string shows kind, values and order. The fixture starts SDL and opens a
 * window first, because the mouse events carry its id and pixel positions are divided by its size.
 * One translator serves a whole test, so held buttons, finger ids and stick directions carry over
 * from one event to the next. The later tests also reach the fullscreen switch, the key bindings
 * and the settings store through engine-wide functions.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls.h"
#include "InputScript.h"
#include "SdlInput.h"
#include "engine/platform/InputBindings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/WindowMode.h"

namespace {

using leapling::InputEvent;
using Type = InputEvent::Type;

// SDL events as they come from a 200 x 100 window (the dummy video driver makes one).
class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 200, 100, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The braces fill SDL_MouseButtonEvent in the order of its fields: type, timestamp, window,
    // mouse, button, state, clicks, padding, x, y. The state stays 0 for presses too, so the event
    // type alone tells a press from a release. `which` names the device, which the test of
    // synthesised events changes.
    SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button = {type, 0, SDL_GetWindowID(window), which, button, 0, 1, 0, x, y};
        return event;
    }
    // The mask of held buttons stays 0, so the translator has to remember from earlier button
    // events whether a motion belongs to a touch.
    SDL_Event mouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // SDL gives finger positions as fractions of the window already, unlike the pixels of the
    // mouse. The default device differs from SDL_MOUSE_TOUCHID, so these count as real fingers.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event windowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }
    // A key by its place; `sym` is what the layout prints on it (the US one when not given).
    static SDL_Event key(Uint32 type, SDL_Scancode place, Uint8 repeat = 0, Uint16 mod = 0,
                         SDL_Keycode sym = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.type = type;
        event.key.keysym.scancode = place;
        event.key.keysym.sym = sym ? sym : SDL_GetKeyFromScancode(place);
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event button(Uint32 type, SDL_GameControllerButton which) {
        SDL_Event event{};
        event.type = type;
        event.cbutton.type = type;
        event.cbutton.button = static_cast<Uint8>(which);
        return event;
    }
    // Axis values run from -32768 to 32767, with left and up negative.
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }

    // The list is new for each call but the translator is not, so a test can split a sequence over
    // several calls. An event that is dropped leaves no trace in the list.
    std::vector<InputEvent> translate(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& event : events) input.translate(event, out);
        return out;
    }

    SDL_Window* window = nullptr;
    // Constructed with the fixture, so before SetUp has called SDL_Init; each test gets a new one.
    leapling::SdlInput input;
};

// The events as input-script lines, without their frame.
std::string describe(const std::vector<InputEvent>& events) {
    std::string text;
    // Each line is formatted for frame 0, so the two characters cut off are the digit and the
    // space after it.
    for (const InputEvent& event : events) text += leapling::formatScriptLine({0, event}).substr(2) + "; ";
    return text;
}

TEST_F(SdlEvents, LeftMouseButtonIsTouchZeroInFractionsOfTheWindow) {
    const auto out =
        translate({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 49, 24), mouseMotion(99, 49),
                   mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT),
                   mouseButton(SDL_MOUSEBUTTONUP, 199, 99)});
    EXPECT_EQ(describe(out),
              "touch-down 0 0.2475 0.245; touch-move 0 0.4975 0.495; touch-up 0 0.9975 0.995; ");
}

// SDL can make a mouse event out of a finger and a finger event out of the mouse, and marks each
// with a special device id. Passing both on would turn one press into two touches.
TEST_F(SdlEvents, SynthesisedEventsAreDroppedSoNothingArrivesTwice) {
    const auto out = translate({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
                                finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(out.empty()) << describe(out);
}

// Id 0 belongs to the mouse, so fingers start at 1. Lifting finger 9001 frees 1, which finger 77
// then takes, while finger 42 keeps 2. A position outside the window is clamped, so 1.5, -1
// becomes 1, 0. Finger 5 never went down and its motion is dropped.
TEST_F(SdlEvents, FingersGetSmallIdsThatAreReusedWhenLifted) {
    const auto out =
        translate({finger(SDL_FINGERDOWN, 9001, 0.1f, 0.2f), finger(SDL_FINGERDOWN, 42, 0.3f, 0.4f),
                   finger(SDL_FINGERUP, 9001, 0.1f, 0.2f), finger(SDL_FINGERMOTION, 42, 1.5f, -1),
                   finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)});
    EXPECT_EQ(describe(out),
              "touch-down 1 0.1 0.2; touch-down 2 0.3 0.4; touch-up 1 0.1 0.2; touch-move 2 1 0; "
              "touch-down 1 0.5 0.5; ");
}

// The second press of the left key has its repeat flag set and is dropped; F12 and the moved
// window produce nothing either. Losing focus and being minimised give a background event each,
// since merging them is the router's work.
TEST_F(SdlEvents, KeysWithoutRepeatsAndTheWindowsLifeCycle) {
    const auto out =
        translate({key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), key(SDL_KEYDOWN, SDL_SCANCODE_LEFT, 1),
                   key(SDL_KEYUP, SDL_SCANCODE_LEFT), key(SDL_KEYDOWN, SDL_SCANCODE_F12),
                   key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                   windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
                   windowEvent(SDL_WINDOWEVENT_MOVED)});
    EXPECT_EQ(describe(out),
              "key-down left; key-up left; key-down escape; background; background; foreground; ");
}

// Pressing takes a larger push than holding: -20000 presses left, -12000 is not yet a release, and
// so -17000 is no second press. The swing to 20000 releases left before it presses right, so the
// two are never held together. The other axis has its own state, and -32768 tests the one value
// whose negative does not fit in a Sint16.
TEST_F(SdlEvents, StickPushesArrowKeysWithoutChatter) {
    const auto out =
        translate({stick(SDL_CONTROLLER_AXIS_LEFTX, -20000), stick(SDL_CONTROLLER_AXIS_LEFTX, -12000),
                   stick(SDL_CONTROLLER_AXIS_LEFTX, -17000), stick(SDL_CONTROLLER_AXIS_LEFTX, 20000),
                   stick(SDL_CONTROLLER_AXIS_LEFTY, -32768), stick(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    // Left held through the wobble, then released as the stick swings right; up for a moment.
    EXPECT_EQ(describe(out), "key-down left; key-up left; key-down right; key-down up; key-up up; ");
}

// The place of Q prints an A here and gives nothing. Going by the printed letter would turn that
// press into another walk to the left.
TEST_F(SdlEvents, KeysCountByTheirPlaceSoEveryLayoutPlaysAlike) {
    // An AZERTY keyboard prints Z, Q on the places of W, A; they still jump and walk left.
    const auto out = translate(
        {key(SDL_KEYDOWN, SDL_SCANCODE_W, 0, 0, SDLK_z), key(SDL_KEYDOWN, SDL_SCANCODE_A, 0, 0, SDLK_q),
         key(SDL_KEYDOWN, SDL_SCANCODE_Q, 0, 0, SDLK_a), key(SDL_KEYDOWN, SDL_SCANCODE_SPACE),
         key(SDL_KEYDOWN, SDL_SCANCODE_P), key(SDL_KEYDOWN, SDL_SCANCODE_RETURN)});
    EXPECT_EQ(describe(out), "key-down up; key-down left; key-down space; key-down escape; key-down enter; ");
}

// The three presses ask for on, off and on again, each the opposite of the state before; the
// repeated Alt+Enter asks for nothing. The releases of Enter carry no Alt, so their modifiers
// alone would not set them apart from a menu's Enter.
TEST_F(SdlEvents, FullscreenKeysSwitchTheWindowAndReachNoMenu) {
    std::vector<bool> asked;
    engine::setFullscreenHandler([&asked](bool on) {
        asked.push_back(on);
        return on;
    });
    const auto out = translate(
        {key(SDL_KEYDOWN, SDL_SCANCODE_F11), key(SDL_KEYUP, SDL_SCANCODE_F11),
         key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 0, KMOD_LALT),
         key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 1, KMOD_LALT), key(SDL_KEYUP, SDL_SCANCODE_RETURN),
         key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, 0, KMOD_RALT), key(SDL_KEYUP, SDL_SCANCODE_KP_ENTER)});
    // The handler refers to a local list, so it is taken out before the test returns.
    engine::setFullscreenHandler(nullptr);
    EXPECT_EQ(describe(out), "") << "neither the press nor its release is a menu's Enter";
    EXPECT_EQ(asked, (std::vector<bool>{true, false, true}));
}

TEST_F(SdlEvents, AReboundKeyDoesTheActionAndIsKeptForTheNextStart) {
    engine::InputBindings* bindings = engine::getInputBindings();
    ASSERT_NE(bindings, nullptr);
    int done = 0;
    // The next key pressed becomes the binding, and the callback runs when the capture ends.
    bindings->capture(engine::InputAction::JUMP, engine::InputDevice::KEYBOARD, [&done] { ++done; });
    // The key taken for the binding goes no further, nor does its release.
    EXPECT_EQ(describe(translate({key(SDL_KEYDOWN, SDL_SCANCODE_J), key(SDL_KEYUP, SDL_SCANCODE_J)})), "");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bindings->describe(engine::InputAction::JUMP, engine::InputDevice::KEYBOARD), "J");
    // Two presses give one event: J now sends the jump's key, and W, which sent it before, adds
    // nothing.
    EXPECT_EQ(describe(translate({key(SDL_KEYDOWN, SDL_SCANCODE_J), key(SDL_KEYDOWN, SDL_SCANCODE_W)})),
              "key-down up; ");

    // From here on the bindings are fetched anew instead of through the earlier pointer, because
    // the next capture has to reach this second translator, which is the one that gets the Escape.
    leapling::SdlInput restarted;  // reads the store as the next start does
    std::vector<InputEvent> out;
    restarted.translate(key(SDL_KEYDOWN, SDL_SCANCODE_J), out);
    EXPECT_EQ(describe(out), "key-down up; ");

    // Escape gives up a capture and keeps the binding; reset brings the defaults back, stored.
    engine::getInputBindings()->capture(engine::InputAction::LEFT, engine::InputDevice::KEYBOARD,
                                        [&done] { ++done; });
    out.clear();
    restarted.translate(key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), out);
    EXPECT_EQ(describe(out), "");
    // A capture that is given up runs its callback too, so this counts finished captures, not new
    // bindings.
    EXPECT_EQ(done, 2);
    engine::getInputBindings()->resetToDefaults();
    EXPECT_EQ(leapling::loadControls(engine::SettingsStore::getInstance()), leapling::Controls::defaults());
}

// Buttons come out as the keys of their actions, so the game needs to know only keys; X and Y both
// give down. The last event is a release without a press before it, and it is passed on all the
// same.
TEST_F(SdlEvents, ControllerButtonsDoTheirActionsAndCanBeRebound) {
    const auto out = translate({button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
                                button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X),
                                button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y),
                                button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
                                button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
                                button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT)});
    EXPECT_EQ(describe(out),
              "key-down space; key-down down; key-down down; key-down p; key-down escape; key-up left; ");
    engine::InputBindings* bindings = engine::getInputBindings();
    // The callback may be null; the capture then ends without telling anyone.
    bindings->capture(engine::InputAction::JUMP, engine::InputDevice::CONTROLLER, nullptr);
    // A key does not bind a controller button; the button does, and A is free then.
    EXPECT_EQ(describe(translate({key(SDL_KEYDOWN, SDL_SCANCODE_K)})), "");
    EXPECT_TRUE(bindings->isCapturing());
    // The first press of the right shoulder button is used up by the capture, together with its
    // release. The second press is a jump and gives space, and A no longer gives anything.
    EXPECT_EQ(describe(translate({button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                                  button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                                  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER),
                                  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)})),
              "key-down space; ");
    EXPECT_EQ(bindings->describe(engine::InputAction::JUMP, engine::InputDevice::CONTROLLER), "RB");
}

}  // namespace
