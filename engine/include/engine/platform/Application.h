#pragma once

#include <string>
#include <vector>

namespace engine {

// The game's application object: created once by the launcher, which calls the life-cycle hooks.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    // False stops the launch (the launcher exits with an error).
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Two-letter language code of the device ("en"); set by the launcher.
    std::string getCurrentLanguageCode() const { return _languageCode; }
    void setCurrentLanguageCode(const std::string& code) { _languageCode = code; }

    // Opens a web address with the system's browser. Only http:// and https:// addresses are
    // accepted (anything else could run a program); returns false for the others.
    bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);
    // Every address handed to openURL, accepted or not, for tests.
    const std::vector<std::string>& getOpenedURLs() const { return _openedURLs; }
    // Headless runs record addresses without launching a browser.
    void setOpenURLEnabled(bool enabled) { _openURLEnabled = enabled; }
    // Tests: every address fails to open, as when no browser can be started.
    void setOpenURLFailing(bool failing) { _openURLFailing = failing; }

private:
    std::string _languageCode = "en";
    std::vector<std::string> _openedURLs;
    bool _openURLEnabled = true;
    bool _openURLFailing = false;
};

}  // namespace engine
