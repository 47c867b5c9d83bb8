/*
 * Connects the launcher to the game: it turns launch options into a configured application and
 * answers the launcher's questions about content, languages, reports and the running level. Most
 * functions only translate between the launcher's plain types and the game's own, so the launcher
 * needs none of the game's headers.
 */
#include "GameEntry.h"

#include <iostream>

#include "app/GameApplication.h"
#include "app/LaunchHooks.h"
#include "app/ProgressReport.h"
#include "app/SceneReport.h"
#include "app/check/ContentCheck.h"
#include "config/Languages.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "level/GameScene.h"
#include "level/LevelPreview.h"

namespace leapling {

std::unique_ptr<engine::Application> createGameApplication(const LaunchOptions& options) {
    engine::logInfo("main", "createGameApplication: resources " + options.resources + ", language " +
                                (options.language.empty() ? "en" : options.language));
    // The content root is registered before the application is built, so file lookups from its
    // constructor onwards can use it.
    engine::FileUtils::getInstance().addSearchPath(options.resources, true);
    auto application = std::make_unique<GameApplication>(LaunchRequest{options.world, options.level, options.levelFile, options.fileWorld});
    if (!options.language.empty()) application->setCurrentLanguageCode(options.language);
    return application;
}

int runContentCheck(const LaunchOptions& options) { return checkContent(options.resources, std::cout); }

// Each non-empty part brings its own separator and the progress member ends the list, so an empty
// part leaves no stray comma.
std::string gameReportMembers() {
    std::string members;
    for (const std::string& part : {levelReportMembers(), sceneReportMembers()}) {
        if (!part.empty()) members += part + ", ";
    }
    return members + progressReportMember();
}

std::vector<std::string> shippedLanguages(const std::string& resources) {
    return languagesListedIn(resources);
}

std::string storedLanguage(const std::string& storeFile) {
    // The path must be set before the read below, and the settings store keeps it afterwards.
    engine::SettingsStore::setPath(storeFile);
    // The leading :: selects the global function; the plain name would find this one-argument
    // function instead.
    return ::storedLanguage();
}

// The output arguments are written only on success; with no level or an empty picture they keep
// their old values.
bool pictureOfRunningLevel(int& width, int& height, std::vector<uint32_t>& pixels) {
    const GameScene* level = GameScene::getRunningLevel();
    if (level == nullptr) return false;
    LevelPicture picture = pictureOfLevel(*level);
    if (picture.pixels.empty()) return false;
    width = picture.width;
    height = picture.height;
    pixels = std::move(picture.pixels);
    return true;
}

// The cast gives null when there is no application or it is of another type, and both count as no
// error.
std::string launchError() {
    auto* application = dynamic_cast<GameApplication*>(engine::Application::getInstance());
    return application ? application->getLaunchError() : std::string();
}

}  // namespace leapling
