/*
 * Picks the first scene by precedence: a map file wins over a world and level, and with neither
 * the boot scene runs and error stays untouched.
 */
#include "app/LaunchHooks.h"

#include "engine/scene/Scene.h"
#include "level/LevelFile.h"
#include "level/LevelLaunch.h"
#include "scenes/BootScene.h"

engine::Scene* createFirstScene(const LaunchRequest& request, std::string& error) {
    if (!request.levelFile.empty()) return createLevelFileScene({request.levelFile, request.fileWorld}, error);
    if (request.world >= 0) return createLevelSceneDirectly(request.world, request.level, error);
    return BootScene::createScene();
}
