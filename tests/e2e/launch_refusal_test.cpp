// A configuration without any usable sprite resolution cannot show anything: the launch ends
// with exit code 1 and the reason, instead of running with a design size of zero.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TestSupport.h"

namespace {

// exitCode stays -1 if the command cannot be started, so it cannot pass for the expected 1.
struct LaunchRun {
    int exitCode = -1;
    std::string stderrText;
};

// Limits the run to 2 frames, so a launch that is wrongly accepted comes to an end and fails the
// test instead of going on.
LaunchRun launch(const testing_support::TempDir& resources, const testing_support::TempDir& data) {
    // The order of the redirections matters: stderr is first pointed at the pipe, then stdout is
    // discarded. The other way round both would end in /dev/null and the reason would be lost.
    std::string command = std::string(LEAPLING_BINARY) + " --headless --frames 2 --resources '" +
                          resources.path().string() + "' --data-dir '" + data.path().string() +
                          "' 2>&1 >/dev/null";
    LaunchRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.stderrText.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

TEST(LaunchRefusal, NoSpriteResolutionEndsTheLaunchWithTheReason) {
    struct Case {
        const char* name;
        const char* config;
        const char* reason;
    };
    const Case cases[] = {
        {"empty list", "{\"sprite_resolution\": {}}",
         "sprite_resolution: no usable entry (the list is empty)"},
        {"no height", "{\"sprite_resolution\": {\"small\": {\"width\": 480}}}",
         "sprite_resolution: no usable entry ('small' has no size)"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir resources, data;
        // The configuration is the one file in the resources folder.
        testing_support::writeFile(resources.file("json/gameconfig.json"), c.config);
        LaunchRun run = launch(resources, data);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        // Exit code 1 alone could come from some other failure in so bare a folder, so the reason
        // is compared too.
        EXPECT_NE(run.stderrText.find(c.reason), std::string::npos) << c.name << ": " << run.stderrText;
    }
}
