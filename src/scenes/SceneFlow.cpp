/*
 * Builds the next scene, a level or the level select, and hands it to the common transition. A
 * level that cannot be built leads to its world's level select instead.
 */
#include "scenes/SceneFlow.h"

#include "config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "level/GameScene.h"
#include "level/LevelFile.h"
#include "scenes/LevelSelectView.h"
#include "scenes/MainScene.h"
#include "util/UiAnimations.h"

// Indices count from 0. The world is checked first, so the level count is asked only for a world
// in range.
bool levelExists(int world, int level) {
    GameConfig& config = GameConfig::getInstance();
    return world >= 0 && world < config.getWorldCount() && level >= 0 &&
           level < config.getLevelCountForWorld(world);
}

void openLevel(int world, int level) {
    std::string error;
    // Level -1 is a map file played from the editor: restarting it reads the file again.
    if (level < 0 && reloadLevelFile(LevelFileRestart::AT_START, error)) return;
    engine::Scene* scene = GameScene::createScene(world, level);
    if (scene == nullptr) {
        engine::log("menu", "level " + std::to_string(world) + ":" + std::to_string(level) +
                                " cannot be played; back to the level select");
        openLevelSelect(world);
        return;
    }
    UiAnimations::sceneTransition(scene);
}

void openLevelSelect(int world, int level) {
    engine::Scene* scene = MainScene::createScene(LEVEL_SELECT, world);
    if (scene == nullptr) return;
    // The default or any negative level leaves the level select without a tile screen.
    if (level >= 0) {
        // The tile screen is opened before the transition starts, so the new scene comes in with
        // it.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* main = dynamic_cast<MainScene*>(child))
                main->getLevelSelectView()->showTileScreen(level);
        }
    }
    UiAnimations::sceneTransition(scene);
}
