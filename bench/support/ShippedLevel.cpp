/*
 * Prepares the game's real content and starts single levels for the benchmarks. Content must be
 * loaded before a level is started. The loading step runs once per process, while each start
 * resets the shared director and replaces the running scene. Both set the design resolution
 * through one helper, so a level can be started at another screen size without loading again.
 */
#include "support/ShippedLevel.h"

#include <filesystem>
#include <string>

#include "config/Constants.h"
#include "engine/assets/FileUtils.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "level/BootLoading.h"
#include "level/GameScene.h"
#include "objects/Player.h"

namespace bench_support {

namespace {

// The large entry's 1920 x 1280, as the game chooses it for every screen of these sizes.
void useDesignResolution(const engine::Size& pixels) {
    engine::Director& director = engine::Director::getInstance();
    director.setFrameSize(pixels);
    director.setDesignResolutionSize(1728, 1152, engine::ResolutionPolicy::FIXED_HEIGHT);
}

}  // namespace

bool loadShippedContent() {
    // The result is kept either way: after a false, later calls do not look for the files again.
    static const bool loaded = [] {
        const std::string root = LEAPLING_RESOURCES;
        if (!std::filesystem::exists(root + "/json/worlds.json")) return false;
        useDesignResolution(engine::Size(1280, 720));
        engine::FileUtils::getInstance().setSearchPaths({root});
        engine::FileUtils::getInstance().setSearchResolutionsOrder({"", "img/large"});
        const std::string store =
            (std::filesystem::temp_directory_path() / "leapling_bench_settings.db").string();
        // Removed before the path is set, so that settings saved by an earlier run cannot
        // influence this one.
        std::filesystem::remove(store);
        engine::SettingsStore::setPath(store);
        Constants::getInstance().setTileSizeIdentifier("large");
        loadBootContent();
        return true;
    }();
    return loaded;
}

GameScene* startLevel(int world, int level, const engine::Size& pixels) {
    engine::Director::getInstance().reset();
    // Set after the reset and before the scene is created, so the level is built for this screen.
    useDesignResolution(pixels);
    engine::Scene* scene = GameScene::createScene(world, level);
    if (scene == nullptr) return nullptr;
    engine::Director::getInstance().runWithScene(scene);
    // The cast is unchecked and relies on createScene giving the level node this tag.
    auto* game = static_cast<GameScene*>(scene->getChildByTag(GameScene::levelTag));
    game->resumeSceneCallback(GameScene::START_AFTER_LEVEL_INFO);
    // Nothing may end the level while it is measured.
    game->getPlayer()->setHit(1 << 30);
    return game;
}

}  // namespace bench_support
