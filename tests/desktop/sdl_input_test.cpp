#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScript.h"
#include "SdlInput.h"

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

    SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        event.button = {type, 0, SDL_GetWindowID(window), which, button, 0, 1, 0, x, y};
        return event;
    }
    SDL_Event mouseMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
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
    static SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        return event;
    }
    static SDL_Event stick(Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = axis;
        event.caxis.value = value;
        return event;
    }

    std::vector<InputEvent> translate(const std::vector<SDL_Event>& events) {
        std::vector<InputEvent> out;
        for (const SDL_Event& event : events) input.translate(event, out);
        return out;
    }

    SDL_Window* window = nullptr;
    leapling::SdlInput input;
};

// The events as input-script lines, without their frame.
std::string describe(const std::vector<InputEvent>& events) {
    std::string text;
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

TEST_F(SdlEvents, SynthesisedEventsAreDroppedSoNothingArrivesTwice) {
    const auto out = translate({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID),
                                finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(out.empty()) << describe(out);
}

TEST_F(SdlEvents, FingersGetSmallIdsThatAreReusedWhenLifted) {
    const auto out =
        translate({finger(SDL_FINGERDOWN, 9001, 0.1f, 0.2f), finger(SDL_FINGERDOWN, 42, 0.3f, 0.4f),
                   finger(SDL_FINGERUP, 9001, 0.1f, 0.2f), finger(SDL_FINGERMOTION, 42, 1.5f, -1),
                   finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f)});
    EXPECT_EQ(describe(out),
              "touch-down 1 0.1 0.2; touch-down 2 0.3 0.4; touch-up 1 0.1 0.2; touch-move 2 1 0; "
              "touch-down 1 0.5 0.5; ");
}

TEST_F(SdlEvents, KeysWithoutRepeatsAndTheWindowsLifeCycle) {
    const auto out =
        translate({key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_LEFT, 1), key(SDL_KEYUP, SDLK_LEFT),
                   key(SDL_KEYDOWN, SDLK_F12), key(SDL_KEYDOWN, SDLK_AC_BACK),
                   windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                   windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MOVED)});
    EXPECT_EQ(describe(out),
              "key-down left; key-up left; key-down escape; background; background; foreground; ");
}

TEST_F(SdlEvents, StickPushesArrowKeysWithoutChatter) {
    const auto out =
        translate({stick(SDL_CONTROLLER_AXIS_LEFTX, -20000), stick(SDL_CONTROLLER_AXIS_LEFTX, -12000),
                   stick(SDL_CONTROLLER_AXIS_LEFTX, -17000), stick(SDL_CONTROLLER_AXIS_LEFTX, 20000),
                   stick(SDL_CONTROLLER_AXIS_LEFTY, -32768), stick(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    // Left held through the wobble, then released as the stick swings right; up for a moment.
    EXPECT_EQ(describe(out), "key-down left; key-up left; key-down right; key-down up; key-up up; ");
}

}  // namespace
