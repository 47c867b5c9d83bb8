/*
 * Checks which addresses the application agrees to open and that it records requests, without
 * launching anything. The filter is static and runs from a table, while the second test needs an
 * application object, which also becomes the one getInstance returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"

namespace {

using engine::Application;

class QuietApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(OpenURL, OnlyWebAddressesAreOpenable) {
    // The scheme is matched without regard to case. A bare scheme is refused, and so is a space or
    // newline in front of the address or inside it.
    const std::pair<std::string, bool> cases[] = {
        {"http://example.org", true},
        {"https://example.org/share?text=hi", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"HtTp://example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"httpx://example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org\n--help", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(Application::isOpenableURL(url), openable) << url;
}

TEST(OpenURL, EveryRequestIsRecordedAndDisabledOpeningLaunchesNothing) {
    QuietApplication application;
    EXPECT_EQ(Application::getInstance(), &application);
    // Has to come before the first openURL, which would otherwise launch the address. The return
    // value still gives the filter's verdict, and a refused address is recorded like an accepted
    // one.
    application.setOpenURLEnabled(false);
    EXPECT_TRUE(application.openURL("https://example.org"));
    EXPECT_FALSE(application.openURL("file:///etc/passwd"));
    const std::vector<std::string> expected = {"https://example.org", "file:///etc/passwd"};
    EXPECT_EQ(application.getOpenedURLs(), expected);
}

}  // namespace
