#include "util/TouchButtons.h"

#include "engine/input/EventDispatcher.h"
#include "engine/platform/SettingsStore.h"

namespace {

constexpr const char* ALWAYS_KEY = "touch_buttons_always";

}  // namespace

bool touchButtonsAlwaysShown() {
    return engine::SettingsStore::getInstance().getBoolForKey(ALWAYS_KEY, false);
}

void setTouchButtonsAlwaysShown(bool always) {
    engine::SettingsStore::getInstance().setBoolForKey(ALWAYS_KEY, always);
}

bool touchButtonsShown() {
    return touchButtonsAlwaysShown() || engine::EventDispatcher::getInstance().wasLastInputTouch();
}
