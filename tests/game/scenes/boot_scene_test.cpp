// The boot scene: the launch image, the wait of three seconds, a touch or key to skip it, and the
// main scene opened once whatever arrives at the same time.
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/scenes/MenuHarness.h"
#include "scenes/BootScene.h"
#include "scenes/MainScene.h"

namespace {

constexpr const char* menuMusic = "playMusic audio/music_menu.mp3";

class BootSceneTest : public MenuHarness {
protected:
    BootScene* boot() {
        engine::Scene* scene = BootScene::createScene();
        run(scene);
        return dynamic_cast<BootScene*>(scene->getChildren().front());
    }
};

}  // namespace

TEST_F(BootSceneTest, TheLaunchImageFillsTheHeightAndIsCentred) {
    const engine::Sprite* image = boot()->getLaunchSprite();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->getContentSize().height * image->getScale(), 320);
    EXPECT_FLOAT_EQ(image->getPositionX(), 240);
    EXPECT_FLOAT_EQ(image->getPositionY(), 160);
}

TEST_F(BootSceneTest, WithoutInputTheMainSceneFollowsAfter180Frames) {
    boot();
    step(179);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
    step(1);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    step(12);  // the short fade
    EXPECT_EQ(runningSceneName(), "main");
    ASSERT_NE(MainScene::getRunningMainScene(), nullptr);
    EXPECT_EQ(MainScene::getRunningMainScene()->getPage(), MAIN_VIEW);
}

TEST_F(BootSceneTest, ATouchOpensTheMainSceneAtOnce) {
    boot();
    step(10);
    tapAt(100, 100);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    step(12);
    EXPECT_EQ(runningSceneName(), "main");
}

TEST_F(BootSceneTest, AKeySkipsTheWaitAsATouchDoes) {
    boot();
    step(10);
    press(engine::KeyCode::KEY_SPACE);
    step(12);
    EXPECT_EQ(runningSceneName(), "main");
}

TEST_F(BootSceneTest, TouchesAtTheEndOfTheWaitOpenTheMainSceneOnce) {
    boot();
    step(179);
    tapAt(100, 100);
    step(1);  // the wait ends in the same moment
    tapAt(200, 100);
    tapAt(300, 200);
    step(20);
    EXPECT_EQ(runningSceneName(), "main");
    // Every main scene starts the menu music as it is built: one request, one scene.
    EXPECT_EQ(audioRequests(menuMusic), 1);
}
