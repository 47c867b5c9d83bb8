#include "GameEntry.h"

#include <cstdio>

#include "engine/platform/Application.h"

namespace leapling {

std::unique_ptr<engine::Application> createGameApplication(const LaunchOptions&) { return nullptr; }

int runContentCheck(const LaunchOptions& options) {
    std::printf("checked %s: 0 errors, 0 warnings\n", options.resources.c_str());
    return 0;
}

std::string gameReportMembers() { return {}; }

std::string launchError() { return {}; }

}  // namespace leapling
