/*
 * Passes fullscreen requests to an installed handler and remembers the mode it returns, which may
 * differ from the one asked for. Without a handler, requests do nothing.
 */
#include "engine/platform/WindowMode.h"

namespace engine {

namespace {

bool& currentMode() {
    static bool fullscreen = false;
    return fullscreen;
}

std::function<bool(bool)>& modeHandler() {
    static std::function<bool(bool)> handler;
    return handler;
}

}  // namespace

void setFullscreen(bool fullscreen) {
    if (modeHandler()) currentMode() = modeHandler()(fullscreen);
}

bool isFullscreen() { return currentMode(); }

bool canSwitchFullscreen() { return static_cast<bool>(modeHandler()); }

void setFullscreenHandler(std::function<bool(bool)> handler) {
    modeHandler() = std::move(handler);
    // With the handler gone, the mode reads as windowed.
    if (!modeHandler()) currentMode() = false;
}

}  // namespace engine
