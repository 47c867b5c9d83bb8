/*
 * Tracks the application object built last and hands web addresses to SDL. openURL records each
 * address, checks it with isOpenableURL, and only then lets two flags decide whether SDL is
 * called. The record therefore also holds addresses that were refused or never passed on.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"

namespace engine {

namespace {

Application* currentApplication = nullptr;

// The prefix must be given in lower case, since only the text's characters are lowered.
bool startsWithIgnoringCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

}  // namespace

Application::Application() { currentApplication = this; }

Application::~Application() {
    // An Application built later has taken over the pointer, and this destructor must not clear
    // it.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance() { return currentApplication; }

bool Application::isOpenableURL(const std::string& url) {
    const size_t schemeLength = startsWithIgnoringCase(url, "http://")    ? 7
                                : startsWithIgnoringCase(url, "https://") ? 8
                                                                          : 0;
    // Spaces and control characters have no place in an address and would reach the opener.
    const bool clean = std::none_of(url.begin(), url.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
    return schemeLength > 0 && url.size() > schemeLength && clean;
}

bool Application::openURL(const std::string& url) {
    _openedURLs.push_back(url);
    if (!isOpenableURL(url)) {
        log("application", "refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    // Failing wins over disabled: with both set the caller gets false. Disabled alone reports
    // success without calling SDL.
    if (_openURLFailing) return false;
    if (!_openURLEnabled) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("application", "could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
