// Tutorial hints on the presentation fixture's map: hints "Walk on" at x 400, "Jump up" at
// x 1000 and "Jump twice" at x 1050, in that map order; the player starts at x 108.
#include <gtest/gtest.h>

#include "AllocationCount.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Label.h"
#include "game/level/LevelHarness.h"
#include "game/level/PresentationContent.h"
#include "level/GameScene.h"
#include "objects/Player.h"

namespace {

class TutorialTest : public LevelHarness {
protected:
    std::vector<std::string> searchPaths() const override { return presentationSearchPaths(); }

    void SetUp() override {
        LevelHarness::SetUp();
        ASSERT_NE(start(0, 3), nullptr);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(label(), nullptr);
    }
    // Only x matters to the hints; the player keeps its height on the floor.
    void movePlayerTo(float x) { player()->setPositionX(x); }
    // Each hint has its own label; this is the one showing or shown last.
    engine::Label* label() const { return scene->getTutorialLabel(); }
    bool showing() const { return label()->isVisible(); }
};

}  // namespace

TEST_F(TutorialTest, TheLabelWaitsHiddenInTheObjectLayer) {
    EXPECT_FALSE(showing());
    // Under the objects, as the hints' layer went into the object layer before them.
    const engine::Node* hints = label()->getParent();
    EXPECT_EQ(hints->getParent(), scene->getGameLayer());
    EXPECT_EQ(hints->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(label()->getFontSize(), 12);  // tile unit 32 / 4, raised to the readable minimum
    step(5);
    EXPECT_FALSE(showing());  // no hint within 100 points of the start
}

TEST_F(TutorialTest, AHintShowsStrictlyWithinOneHundredPointsEitherSide) {
    const std::pair<float, bool> cases[] = {
        {301, true}, {300, false}, {499, true}, {500, false}, {400, true}};
    for (const auto& [x, shown] : cases) {
        label()->stopAllActions();
        label()->setVisible(false);
        movePlayerTo(x);
        scene->updateTutorial();
        EXPECT_EQ(showing(), shown) << x;
        if (shown) {
            EXPECT_EQ(label()->getString(), "Walk on");
            // At the object's point, far above the player's height: only x is compared.
            EXPECT_FLOAT_EQ(label()->getPositionX(), 400);
            EXPECT_FLOAT_EQ(label()->getPositionY(), 200);
        }
    }
}

TEST_F(TutorialTest, OfTwoHintsInRangeTheLaterInTheMapWins) {
    movePlayerTo(1020);
    scene->updateTutorial();
    ASSERT_TRUE(showing());
    EXPECT_EQ(label()->getString(), "Jump twice");
    EXPECT_FLOAT_EQ(label()->getPositionX(), 1050);
    EXPECT_FLOAT_EQ(label()->getPositionY(), 288);
}

TEST_F(TutorialTest, AShowingHintHoldsTheLabelUntilItHides) {
    movePlayerTo(400);
    step(1);
    ASSERT_TRUE(showing());
    movePlayerTo(920);  // in range of "Jump up" only
    int frames = 1;
    while (label()->getString() == "Walk on" && frames < 400) {
        step(1);
        ++frames;
        player()->setPositionX(920);
    }
    EXPECT_EQ(label()->getString(), "Jump up");
    EXPECT_TRUE(showing());
    // 3 s, four fades of 0.05 s, then the next frame.
    EXPECT_NEAR(frames / 60.0, 3.2, 0.05) << frames;
}

TEST_F(TutorialTest, AHintHidesAfterAboutThreePointTwoSeconds) {
    movePlayerTo(400);
    step(1);
    ASSERT_TRUE(showing());
    movePlayerTo(1500);  // away from every hint, so nothing starts it again
    int frames = 0;
    while (showing() && frames < 400) {
        step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 3.2, 0.05) << frames;
}

TEST_F(TutorialTest, StandingByAHintShowsItAgainAndAgain) {
    movePlayerTo(400);
    step(1);
    ASSERT_TRUE(showing());
    // The blink and the stay run together; once the blink is done the stay runs alone, until the
    // hint hides and the same frame starts it again with both.
    step(20);
    ASSERT_EQ(label()->getNumberOfRunningActions(), 1u);
    int frames = 21;
    while (label()->getNumberOfRunningActions() == 1 && frames < 400) {
        step(1);
        ++frames;
    }
    EXPECT_EQ(label()->getNumberOfRunningActions(), 2u);
    EXPECT_TRUE(showing());
    EXPECT_NEAR(frames / 60.0, 3.2, 0.05) << frames;
}

TEST_F(TutorialTest, NoHintAppearsOrChangesWhilePaused) {
    scene->menuPauseCallback(nullptr);
    movePlayerTo(400);
    step(10);
    EXPECT_FALSE(showing());
    scene->resumeSceneCallback(GameScene::RESUME_AFTER_PAUSE);
    step(1);
    ASSERT_TRUE(showing());
    scene->menuPauseCallback(nullptr);
    movePlayerTo(1020);
    step(300);
    EXPECT_EQ(label()->getString(), "Walk on");
}

TEST_F(TutorialTest, AHintIsWordedForTheLastInputAndFallsBackToItsOneWording) {
    engine::EventDispatcher& input = engine::EventDispatcher::getInstance();
    struct Case {
        bool keys;
        float x;
        const char* text;
    };
    // "Walk on" has a wording for the keys; "Jump up" has one wording for all.
    const Case cases[] = {
        {false, 400, "Walk on"}, {true, 400, "Walk on with the keys"}, {true, 950, "Jump up"}};
    for (const Case& c : cases) {
        if (c.keys) {
            input.dispatchKeyPressed(engine::KeyCode::KEY_Q);
            input.dispatchKeyReleased(engine::KeyCode::KEY_Q);
        } else {
            input.dispatchTouchesBegan({{1, engine::Vec2(200, 200)}});
            input.dispatchTouchesEnded({{1, engine::Vec2(200, 200)}});
        }
        scene->hideTutorial();
        movePlayerTo(c.x);
        scene->updateTutorial();
        EXPECT_EQ(label()->getString(), c.text) << c.keys << " " << c.x;
    }
}

TEST_F(TutorialTest, APopupOverTheLevelTakesTheShowingHintAway) {
    movePlayerTo(400);
    step(1);
    ASSERT_TRUE(showing());
    scene->menuPauseCallback(nullptr);
    EXPECT_FALSE(showing());
    step(10);
    EXPECT_FALSE(showing());
}

TEST_F(TutorialTest, AHintAppearingRendersAndAllocatesNothing) {
    // The first hint grows the action memory the blink and the stay take.
    movePlayerTo(400);
    step(1);
    ASSERT_TRUE(showing());
    scene->hideTutorial();
    movePlayerTo(1020);
    leapling::startCountingAllocations();
    scene->updateTutorial();
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
    ASSERT_TRUE(showing());
    EXPECT_EQ(label()->getString(), "Jump twice");
    EXPECT_FLOAT_EQ(label()->getPositionX(), 1050);
}
