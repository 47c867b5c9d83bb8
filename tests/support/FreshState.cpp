// Every test starts from the state of a new process, so the tests pass alone, together in one
// process and in any order. The game and the engine keep process-wide singletons; this listener
// drops or empties them before each test, before the test's own fixture is built.
#include <gtest/gtest.h>

#include <memory>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/AnimationCache.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Director.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Gamedata.h"
#include "progress/SaveNotice.h"
#include "support/TestSupport.h"

namespace {

class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::Director::getInstance().reset();
        engine::AutoreleasePool::drain();
        // Gamedata and Constants read the configuration when they are built.
        Gamedata::destroyInstance();
        resetSaveNotice();
        Constants::destroyInstance();
        GameConfig::destroyInstance();
        engine::EventDispatcher::getInstance().removeAllEventListeners();
        engine::EventDispatcher::getInstance().setEnabled(true);
        engine::EventDispatcher::getInstance().forgetLastInput();
        engine::AnimationCache::getInstance().removeAll();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().reset();
        // A test that never names a store writes into a throwaway one, never the user's.
        _data = std::make_unique<testing_support::TempDir>();
        engine::SettingsStore::setPath(_data->file("settings.db"));
        engine::Random::reseed();
        // Silent and at full volume. The device stays open: reopening it for every test made the
        // game tests markedly slower.
        engine::AudioEngine& audio = engine::AudioEngine::getInstance();
        audio.stopAllEffects();
        audio.stopMusic(true);
        audio.setEffectsVolume(1);
        audio.setMusicVolume(1);
        audio.clearRequestLog();
        engine::clearLoggedLines();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        // Closes the test's store before its folder goes; anything between tests or at exit
        // still writes into a throwaway store.
        engine::SettingsStore::setPath(_idle.file("settings.db"));
        _data.reset();
    }

    std::unique_ptr<testing_support::TempDir> _data;
    testing_support::TempDir _idle;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState());
    return true;
}();

}  // namespace
