#pragma once

#include <functional>
#include <string>

namespace engine {

// The title of the game's window. The launcher installs the handler that renames its window;
// without one (headless, tests) the title is only remembered.
void setWindowTitle(const std::string& title);
const std::string& getWindowTitle();
void setWindowTitleHandler(std::function<void(const std::string&)> handler);

}  // namespace engine
