/*
 * Carries the game from launch to its first scene and through later trips to the background and
 * back. The launch settles the title, the design resolution and the image folder before it creates
 * a scene. It stops early, with the reason kept in launchError, when no sprite entry has a usable
 * size or the first scene cannot be made.
 */
#include "app/GameApplication.h"

#include "app/ResolutionChoice.h"
#include "audio/AudioPlayer.h"
#include "audio/Volumes.h"
#include "config/Constants.h"
#include "config/GameConfig.h"
#include "config/Localization.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Director.h"
#include "engine/platform/WindowTitle.h"
#include "engine/scene/Scene.h"
#include "level/GameScene.h"

GameApplication::GameApplication(LaunchRequest launchRequest) : request(launchRequest) {}

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = engine::Director::getInstance();
    GameConfig& config = GameConfig::getInstance();
    engine::setWindowTitle(Localization::getLocalizedString(config.getMainSceneConfig()->title));

    // No design resolution is set yet, so the frame size is the screen's size in pixels.
    ResolutionChoice choice = chooseResolution(config.getSpriteResolutions(), config.getDeviceOrientation(),
                                               director.getFrameSize());
    if (choice.size.width <= 0 || choice.size.height <= 0) {
        // A design size of zero leaves nothing to draw in; say why instead of showing a void.
        launchError = "json/gameconfig.json: sprite_resolution: no usable entry (" +
                      (choice.folder.empty() ? std::string("the list is empty")
                                             : "'" + choice.folder + "' has no size") +
                      ")";
        return false;
    }
    director.setAnimationInterval(static_cast<float>(1.0 / 60));
    applyStoredVolumes();
    // A chosen entry of 2000 by 1000 gives a design resolution of 1800 by 900; the policy comes
    // from the orientation, not from the entry.
    director.setDesignResolutionSize(static_cast<float>(choice.size.width * 0.9),
                                     static_cast<float>(choice.size.height * 0.9), choice.policy);
    // The search folder and the tile-size identifier must name the same entry, and both are set
    // before createFirstScene so that whatever a scene loads while it is built already matches the
    // screen.
    engine::FileUtils::getInstance().addSearchResolutionsOrder("img/" + choice.folder, false);
    Constants::getInstance().setTileSizeIdentifier(choice.folder);
    engine::Scene* first = createFirstScene(request, launchError);
    // createFirstScene has already written the reason into launchError, so nothing is added here.
    if (first == nullptr) return false;
    director.runWithScene(first);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    auto& director = engine::Director::getInstance();
    director.stopAnimation();
    // There may be no running scene, and a menu scene has no child with the level tag; in both
    // cases only the frame loop and the music stop.
    if (engine::Scene* running = director.getRunningScene()) {
        if (engine::Node* level = running->getChildByTag(GameScene::levelTag)) levelDidEnterBackground(level);
    }
    AudioPlayer::pauseMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    AudioPlayer::resumeMusic();
}
