#include "util/TouchButtons.h"

#include <string>

#include "engine/input/EventDispatcher.h"
#include "engine/platform/SettingsStore.h"

namespace {

constexpr const char* ALWAYS_KEY = "touch_buttons_always";

// The HUD asks every frame: the answer is read from the store once per store, not once a frame.
struct Remembered {
    const engine::SettingsStore* store = nullptr;
    std::string path;
    bool always = false;
};

Remembered& remembered() {
    static Remembered value;
    return value;
}

bool isRemembered(const engine::SettingsStore& store) {
    const Remembered& value = remembered();
    return value.store == &store && value.path == store.getPath();
}

void remember(const engine::SettingsStore& store, bool always) {
    Remembered& value = remembered();
    value.store = &store;
    value.path = store.getPath();
    value.always = always;
}

}  // namespace

bool touchButtonsAlwaysShown() {
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    if (!isRemembered(store)) remember(store, store.getBoolForKey(ALWAYS_KEY, false));
    return remembered().always;
}

void setTouchButtonsAlwaysShown(bool always) {
    engine::SettingsStore& store = engine::SettingsStore::getInstance();
    store.setBoolForKey(ALWAYS_KEY, always);
    // What the store kept: a write that failed leaves the earlier choice.
    remember(store, store.getBoolForKey(ALWAYS_KEY, false));
}

bool touchButtonsShown() {
    return touchButtonsAlwaysShown() || engine::EventDispatcher::getInstance().wasLastInputTouch();
}
