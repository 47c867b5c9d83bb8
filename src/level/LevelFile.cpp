/*
 * Builds a playing level from a map file and swaps in a fresh one when asked. The request is kept
 * in file-level state by createLevelFileScene, which must run first, since reloadLevelFile builds
 * from that copy and refuses while its path is empty. Both go through sceneFor, so a reloaded
 * level starts the same way and gets a new watch of its own.
 */
#include "level/LevelFile.h"

#include <filesystem>

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "level/BootLoading.h"
#include "level/GameScene.h"
#include "level/MapWatch.h"
#include "objects/Player.h"

namespace {

LevelFileRequest current;
LevelFileRestart restartMode = LevelFileRestart::AT_START;

engine::Scene* sceneFor(const LevelFileRequest& request, std::string& error) {
    engine::Scene* scene = GameScene::createSceneFromFile(request.path, request.world, &error);
    if (scene == nullptr) return nullptr;
    auto* layer = static_cast<GameScene*>(scene->getChildByTag(GameScene::levelTag));
    layer->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    scene->addChild(MapWatch::create(request.path), 100);
    return scene;
}

}  // namespace

engine::Scene* createLevelFileScene(const LevelFileRequest& request, std::string& error) {
    loadBootContent();
    current = request;
    // Relative to where the game was started, not to the resources.
    std::error_code ignored;
    // The error_code overload reports failure as an empty path instead of throwing; the path then
    // stays as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(request.path, ignored);
    if (!absolute.empty()) current.path = absolute.lexically_normal().string();
    return sceneFor(current, error);
}

LevelFileRestart levelFileRestart() { return restartMode; }

void setLevelFileRestart(LevelFileRestart restart) { restartMode = restart; }

bool reloadLevelFile(LevelFileRestart restart, std::string& error) {
    if (current.path.empty()) {
        error = "no map file is playing";
        return false;
    }
    const GameScene* running = GameScene::getRunningLevel();
    const Player* before = running != nullptr ? running->getPlayer() : nullptr;
    engine::Scene* scene = sceneFor(current, error);
    if (scene == nullptr) return false;
    // The old player's position is read before replaceScene gives up the running scene. Without a
    // running level or player, the new one keeps its map start.
    if (restart == LevelFileRestart::AT_PLAYER && before != nullptr) {
        auto* layer = static_cast<GameScene*>(scene->getChildByTag(GameScene::levelTag));
        if (Player* player = layer->getPlayer()) player->setPosition(before->getPosition());
    }
    engine::Director::getInstance().replaceScene(scene);
    return true;
}
