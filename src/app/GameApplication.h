#pragma once

#include <string>

#include "app/LaunchHooks.h"
#include "engine/platform/Application.h"

// The game's application object, created once per process by the platform's start-up. When
// launching has finished it reads the configuration, chooses the design resolution and image
// folder for the screen and runs the first scene; in the background it stops the frame loop,
// tells a running level and pauses the music.
class GameApplication : public engine::Application {
public:
    explicit GameApplication(LaunchRequest request = {});
    ~GameApplication() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Why the launch failed (empty when it did not): content so broken that nothing can be shown.
    const std::string& getLaunchError() const { return launchError; }

private:
    LaunchRequest request;
    std::string launchError;
};
