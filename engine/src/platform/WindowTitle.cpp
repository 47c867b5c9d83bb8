/*
 * Remembers the window title and passes each change to the handler, if one is installed.
 */
#include "engine/platform/WindowTitle.h"

namespace engine {

namespace {

std::string& currentTitle() {
    static std::string title = "Leapling";
    return title;
}

std::function<void(const std::string&)>& titleHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

}  // namespace

void setWindowTitle(const std::string& title) {
    currentTitle() = title;
    if (titleHandler()) titleHandler()(title);
}

const std::string& getWindowTitle() { return currentTitle(); }

void setWindowTitleHandler(std::function<void(const std::string&)> handler) {
    titleHandler() = std::move(handler);
    // A handler installed after the title was set still receives it at once.
    if (titleHandler()) titleHandler()(currentTitle());
}

}  // namespace engine
