// The HUD on a 1024 x 576 screen at content scale 2, so the tile unit is 64 points and the HUD
// font 16. Fixture frames in points: life 32 x 32, enemy 32 x 40, coin 24 x 32, left control
// 48 x 48, right control 40 x 60, jump control 48 x 48.
#include <gtest/gtest.h>

#include "config/Constants.h"
#include "config/GameConfig.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/level/LevelHarness.h"
#include "game/level/PresentationContent.h"
#include "level/GameScene.h"
#include "level/HUD.h"
#include "util/TouchButtons.h"

namespace {

// The tint of a life icon whose life is lost; a lit icon is plain white.
constexpr engine::Color3B dimmed{112, 79, 79};
// Nothing stands closer to an edge than an eighth of the tile unit or so: 0.12 * 64.
constexpr float safeMargin = 7.68f;

class HUDTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director& director = engine::Director::getInstance();
        // The director is a singleton shared by all tests in the process, so it is reset before
        // the screen is set up, whatever ran before.
        director.reset();
        director.setFrameSize(engine::Size(1024, 576));
        director.setDesignResolutionSize(1024, 576, engine::ResolutionPolicy::FIXED_HEIGHT);
        director.setContentScaleFactor(2);
        engine::FileUtils::getInstance().setSearchPaths(presentationSearchPaths());
        engine::FileUtils::getInstance().setSearchResolutionsOrder({"", "img/small"});
        // The sheet is looked up through the search paths and resolution folders, so those have to
        // be set first.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sprite.plist");
    }
    void TearDown() override {
        engine::Director::getInstance().reset();
        // Draining the pool after the reset keeps autoreleased nodes of one test from living on
        // into the next.
        engine::AutoreleasePool::drain();
    }

    // A HUD inside the running scene, so its pulses run with the frames.
    HUD* createRunning() {
        // The coin text comes first and the enemy text second. The scene owns the HUD, so the
        // returned pointer is good only while that scene runs.
        HUD* hud = HUD::createLayer("0/5", "0/3");
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(hud, 10);
        engine::Director::getInstance().runWithScene(scene);
        return hud;
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().mainLoopStep();
    }
    // A finished pulse is no longer found under its tag, so this is true only while the icon is
    // still animating.
    static bool pulsing(const engine::Sprite* icon) { return icon->getActionByTag(HUD::pulseTag) != nullptr; }
};

engine::Sprite* controlPicture(const HUD* hud, const std::string& frame) {
    // Sprites are matched by the identity of the cached frame, not by name. The search covers
    // direct children of the HUD only and gives null when none shows the frame.
    engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    for (engine::Node* child : hud->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite != nullptr && sprite->getSpriteFrame() == wanted) return sprite;
    }
    return nullptr;
}

}  // namespace

TEST_F(HUDTest, TheTopRowStandsWhereTheLayoutPutsIt) {
    // Every coordinate below is worked out from a tile unit of 64, so a different unit makes the
    // rest meaningless and the test stops here.
    ASSERT_EQ(Constants::getOffset(), 64);
    HUD* hud = createRunning();
    engine::Label* time = hud->getTimeLabel();
    ASSERT_NE(time, nullptr);
    EXPECT_FLOAT_EQ(time->getPositionX(), 896);  // W - 2 O
    EXPECT_FLOAT_EQ(time->getPositionY(), 544);  // H - O / 2
    EXPECT_FLOAT_EQ(time->getFontSize(), 16);
    // Life 3 draws the two lives beyond the current one, one icon width apart.
    ASSERT_EQ(hud->getLifeIcons().size(), 2u);
    // The icons end at the time label: the last stands one width left of it, 896 - 32 = 864, and
    // the first two widths left, 896 - 64 = 832. Index 0 is therefore the outermost.
    EXPECT_FLOAT_EQ(hud->getLifeIcons()[0]->getPositionX(), 832);
    EXPECT_FLOAT_EQ(hud->getLifeIcons()[1]->getPositionX(), 864);
    // This is 544 plus half of the full icon height, 16; the scale of 0.625 does not enter here,
    // unlike for the enemy and coin icons.
    EXPECT_FLOAT_EQ(hud->getLifeIcons()[0]->getPositionY(), 560);
    EXPECT_FLOAT_EQ(hud->getLifeIcons()[0]->getScale(), 0.625f);

    engine::Label* enemies = hud->getEnemiesLabel();
    ASSERT_NE(enemies, nullptr);
    EXPECT_EQ(enemies->getString(), "0/3");
    // The row is built from right to left: from the outermost life icon at 832, one icon width of
    // gap, then the label's own width. The width depends on the text, so it is read from the
    // label.
    const float enemiesX = 832 - 32 - enemies->getContentSize().width;
    EXPECT_FLOAT_EQ(enemies->getPositionX(), enemiesX);
    EXPECT_FLOAT_EQ(enemies->getPositionY(), 544);
    EXPECT_FLOAT_EQ(hud->getEnemyIcon()->getPositionX(), enemiesX - 20);  // 32 * 0.625
    EXPECT_FLOAT_EQ(hud->getEnemyIcon()->getPositionY(), 556.5f);         // 544 + 40 * 0.5 * 0.625

    engine::Label* coins = hud->getCoinsLabel();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->getString(), "0/5");
    // The chain continues from the enemy label: 20 for the scaled enemy icon, a gap of 32, then
    // the width of the coin text.
    const float coinsX = enemiesX - 20 - 32 - coins->getContentSize().width;
    EXPECT_FLOAT_EQ(coins->getPositionX(), coinsX);
    EXPECT_FLOAT_EQ(hud->getCoinIcon()->getPositionX(), coinsX - 15);  // 24 * 0.625
    EXPECT_FLOAT_EQ(hud->getCoinIcon()->getPositionY(), 554);          // 544 + 32 * 0.5 * 0.625
}

TEST_F(HUDTest, TheBarIsTwiceTheTallerScaledIconAndTranslucentBlack) {
    HUD* hud = createRunning();
    const engine::DrawNode* bar = nullptr;
    for (engine::Node* child : hud->getChildren()) {
        if (auto* node = dynamic_cast<engine::DrawNode*>(child)) bar = node;
    }
    ASSERT_NE(bar, nullptr);
    // The bar lies below the control pictures, which have order 3.
    EXPECT_EQ(bar->getLocalZOrder(), 1);
    ASSERT_EQ(bar->getShapes().size(), 1u);
    const engine::DrawNode::Shape& shape = bar->getShapes()[0];
    EXPECT_TRUE(shape.filled);
    // The enemy icon (40 points) is the taller: 2 * 0.625 * 40 = 50, and the bar reaches down by
    // the safe margin the row stands in from the top edge.
    EXPECT_FLOAT_EQ(shape.rect.origin.y, 526 - safeMargin);
    // The bar starts at 576 - 50 - 7.68 = 518.32 and is 57.68 high, so its top edge meets the top
    // of the screen exactly.
    EXPECT_FLOAT_EQ(shape.rect.size.height, 50 + safeMargin);
    EXPECT_FLOAT_EQ(shape.rect.size.width, 1024);
    EXPECT_EQ(shape.color, engine::Color4F(0, 0, 0, 0.2f));
}

TEST_F(HUDTest, ControlPicturesAreHalfTransparentAtTheTouchBands) {
    HUD* hud = createRunning();
    struct Case {
        const char* frame;
        float x, y;
    };
    // Positions are centres. The left picture is 48 wide, so its right edge at 102.4 puts the
    // centre at 78.4; the right one is 40 wide, so its left edge at 204.8 puts it at 224.8.
    const Case cases[] = {
        {"ctl_left.png", 78.4f, 24 + safeMargin},    // right edge at 10 %, bottom on the margin
        {"ctl_right.png", 224.8f, 20 + safeMargin},  // left edge at 20 %, half its width up
        {"ctl_jump.png", 889.6f, 32 + safeMargin},   // 90 % - O / 2, O / 2
    };
    for (const Case& c : cases) {
        engine::Sprite* sprite = controlPicture(hud, c.frame);
        ASSERT_NE(sprite, nullptr) << c.frame;
        // The x values come from fractions of the width that floats cannot hold exactly, hence a
        // tolerance here.
        EXPECT_NEAR(sprite->getPositionX(), c.x, 1e-3) << c.frame;
        EXPECT_FLOAT_EQ(sprite->getPositionY(), c.y) << c.frame;
        EXPECT_EQ(sprite->getOpacity(), 128) << c.frame;
        EXPECT_EQ(sprite->getLocalZOrder(), 3) << c.frame;
    }
    engine::Sprite* extra = hud->getAdditionalButton();
    // The extra control follows the same rule as the jump picture, at 70 % of the width: 716.8 -
    // 32 = 684.8.
    EXPECT_NEAR(extra->getPositionX(), 684.8f, 1e-3);
    EXPECT_FLOAT_EQ(extra->getPositionY(), 32 + safeMargin);
    EXPECT_EQ(extra->getOpacity(), 128);
}

TEST_F(HUDTest, ControlPicturesHideWhileKeysAreUsedUnlessAlwaysShown) {
    HUD* hud = createRunning();
    auto& input = engine::EventDispatcher::getInstance();
    // The opacities are read afresh on each call, so one lambda serves before and after every
    // input.
    const auto opacities = [hud] {
        std::vector<int> values;
        for (const engine::Sprite* sprite : hud->getTouchControls()) values.push_back(sprite->getOpacity());
        return values;
    };
    ASSERT_EQ(hud->getTouchControls().size(), 4u);  // left, right, jump and the extra action
    input.dispatchKeyPressed(engine::KeyCode::KEY_RIGHT_ARROW);
    step(1);
    // The pictures are hidden through their opacity and not their visible flag, which
    // setAdditionalButton uses for the extra control.
    EXPECT_EQ(opacities(), std::vector<int>(4, 0));
    // The touch is in the middle of the screen and on none of the pictures: any touch brings them
    // back, and they stay after it is lifted.
    input.dispatchTouchesBegan({{0, engine::Vec2(500, 300)}});
    input.dispatchTouchesEnded({{0, engine::Vec2(500, 300)}});
    step(1);
    EXPECT_EQ(opacities(), std::vector<int>(4, 128)) << "a touch or a click brings them back";
    setTouchButtonsAlwaysShown(true);
    input.dispatchKeyPressed(engine::KeyCode::KEY_LEFT_ARROW);
    step(1);
    EXPECT_EQ(opacities(), std::vector<int>(4, 128));
}

TEST_F(HUDTest, TheClockShowsMinutesAndSecondsAndWrapsAfterAnHour) {
    HUD* hud = createRunning();
    // Fractions are cut off and not rounded: 59.9 still shows 00:59, and 3599.99 shows 59:59. At
    // 3600 the minutes start again from zero, as the label has no hours.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00"}, {59.9, "00:59"}, {61, "01:01"}, {3599.99, "59:59"}, {3600, "00:00"}};
    for (const auto& [seconds, text] : cases) {
        hud->setTime(seconds);
        EXPECT_EQ(hud->getTimeLabel()->getString(), text) << seconds;
    }
}

TEST_F(HUDTest, LostLivesDimFromTheTimeLabelOutwardAndComeBackInOrder) {
    HUD* hud = createRunning();
    engine::Sprite* far = hud->getLifeIcons()[0];
    engine::Sprite* near = hud->getLifeIcons()[1];
    // A life of n lights n - 1 icons, counted from the outermost. With 2, only the first stays lit
    // and the one beside the time label dims.
    hud->setLife(2);
    EXPECT_EQ(near->getColor(), dimmed);
    EXPECT_EQ(far->getColor(), engine::Color3B::WHITE);
    hud->setLife(1);
    EXPECT_EQ(near->getColor(), dimmed);
    EXPECT_EQ(far->getColor(), dimmed);
    // The last life lost changes nothing: the icons keep their state.
    hud->setLife(0);
    // A life of 0 is ignored, so the value shown stays at the 1 set before.
    EXPECT_EQ(hud->getShownLife(), 1);
    hud->setLife(2);
    EXPECT_EQ(far->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(near->getColor(), dimmed);
    // More than the configured life has no icon to light.
    hud->setLife(7);
    // The 7 is cut down to the configured life of 3, which lights both icons.
    EXPECT_EQ(hud->getShownLife(), 3);
    EXPECT_EQ(near->getColor(), engine::Color3B::WHITE);
}

TEST_F(HUDTest, EverySetLifeOfAtLeastOnePulsesTheLitIconsOnly) {
    HUD* hud = createRunning();
    engine::Sprite* far = hud->getLifeIcons()[0];
    engine::Sprite* near = hud->getLifeIcons()[1];
    hud->setLife(3);  // unchanged, still a pulse
    EXPECT_TRUE(pulsing(far));
    EXPECT_TRUE(pulsing(near));
    // Three frames in, the pulse is still running and the icon is larger than its base scale. Ten
    // more end it, and the scale must be back at 0.625, or repeated pulses would make the icon
    // grow.
    step(3);
    EXPECT_GT(far->getScale(), 0.625f);
    step(10);
    EXPECT_FALSE(pulsing(far));
    EXPECT_FLOAT_EQ(far->getScale(), 0.625f);

    hud->setLife(2);
    EXPECT_TRUE(pulsing(far));
    EXPECT_FALSE(pulsing(near));
    // Ten frames let the pulse of the previous call run out, so the checks below see only what
    // setLife(1) starts.
    step(10);
    hud->setLife(1);  // no lit icon is left to pulse
    EXPECT_FALSE(pulsing(far));
    EXPECT_FALSE(pulsing(near));
    hud->setLife(0);
    EXPECT_FALSE(pulsing(far));
}

TEST_F(HUDTest, ACoinPulsesOnlyTheCoinIcon) {
    HUD* hud = createRunning();
    hud->setCoins("1/5");
    EXPECT_EQ(hud->getCoinsLabel()->getString(), "1/5");
    EXPECT_TRUE(pulsing(hud->getCoinIcon()));
    // The enemy icon is checked before setEnemies is called, since that call starts its own pulse.
    EXPECT_FALSE(pulsing(hud->getEnemyIcon()));
    hud->setEnemies("1/3");
    EXPECT_EQ(hud->getEnemiesLabel()->getString(), "1/3");
    EXPECT_TRUE(pulsing(hud->getEnemyIcon()));
    EXPECT_FALSE(pulsing(hud->getLifeIcons()[0]));
}

TEST_F(HUDTest, TheExtraControlPictureFollowsTheFiguresButton) {
    HUD* hud = createRunning();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    // Shooting and attacking share one picture, while "down" uses the frame named arrow_up.png.
    // The position is checked for each, because swapping the frame must not move the control.
    const std::pair<const char*, const char*> shown[] = {
        {"shoot", "arrow_shoot.png"}, {"attack", "arrow_shoot.png"}, {"down", "arrow_up.png"}};
    for (const auto& [button, frame] : shown) {
        hud->setAdditionalButton(button);
        EXPECT_TRUE(hud->getAdditionalButton()->isVisible()) << button;
        EXPECT_EQ(hud->getAdditionalButton()->getSpriteFrame(), frames.getSpriteFrameByName(frame)) << button;
        EXPECT_NEAR(hud->getAdditionalButton()->getPositionX(), 684.8f, 1e-3) << button;
    }
    for (const char* button : {"", "jump", "Shoot"}) {
        // The control is shown first each time, so being hidden afterwards is the work of the
        // second call and not left over from the previous name. "Shoot" shows that the names are
        // case-sensitive.
        hud->setAdditionalButton("shoot");
        hud->setAdditionalButton(button);
        EXPECT_FALSE(hud->getAdditionalButton()->isVisible()) << '"' << button << '"';
    }
}

// A configured life of 1 leaves no life icon; the row then starts from the time label.
class HUDWithOneLifeTest : public HUDTest {
protected:
    void SetUp() override {
        std::string config =
            testing_support::readFile(testing_support::fixture("presentation/json/gameconfig.json"));
        const std::string life = "\"player_life\": 3";
        // If the fixture no longer holds this exact text, find returns npos and replace throws, so
        // the test cannot go on with the wrong life.
        config.replace(config.find(life), life.size(), "\"player_life\": 1");
        testing_support::writeFile(override.file("json/gameconfig.json"), config);
        HUDTest::SetUp();
        std::vector<std::string> paths = presentationSearchPaths();
        // The base SetUp replaces the search paths, so the temporary folder is added after it.
        // Being first, its gameconfig.json is found before the fixture's.
        paths.insert(paths.begin(), override.path().string());
        engine::FileUtils::getInstance().setSearchPaths(paths);
    }
    // The folder is a member so that it lasts as long as the test. The name is allowed because
    // override is special only after a function declarator.
    testing_support::TempDir override;
};

TEST_F(HUDWithOneLifeTest, TheRowIsLaidOutFromTheTimeLabel) {
    // This confirms that the edited configuration was the one loaded; with the fixture's life of 3
    // the checks below would test the wrong layout.
    ASSERT_EQ(GameConfig::getInstance().getGameplayConfig().player_life, 1);
    HUD* hud = createRunning();
    EXPECT_TRUE(hud->getLifeIcons().empty());
    engine::Label* enemies = hud->getEnemiesLabel();
    ASSERT_NE(enemies, nullptr);
    // One life icon's width (32) left of the time label, as with icons.
    EXPECT_FLOAT_EQ(enemies->getPositionX(), 896 - 32 - enemies->getContentSize().width);
    EXPECT_LT(hud->getCoinIcon()->getPositionX(), enemies->getPositionX());
    // With no icons at all, every value must pass without touching one. 2 and 5 are cut down to 1
    // and 0 is ignored, so 1 remains.
    for (int life : {1, 2, 0, 5}) hud->setLife(life);
    EXPECT_EQ(hud->getShownLife(), 1);
}

// The HUD inside a running level of the presentation fixture (life 3, tile unit 32).
class LevelHUDTest : public LevelHarness {
protected:
    std::vector<std::string> searchPaths() const override { return presentationSearchPaths(); }
};

TEST_F(LevelHUDTest, TheLevelKeepsItsHUDInStepWithPlay) {
    GameScene* level = start(0, 3);
    ASSERT_NE(level, nullptr);
    HUD* hud = level->getHUD();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getParent(), level);
    EXPECT_EQ(hud->getLocalZOrder(), 10);
    EXPECT_EQ(hud->getCoinsLabel()->getString(), "0/0");
    // Figure 0 attacks: its extra control shows the shoot arrow.
    EXPECT_TRUE(hud->getAdditionalButton()->isVisible());
    // At sixty frames a second, 61 frames are about 1.017 seconds. The extra frame keeps rounding
    // in the summed time from leaving the clock just short of a second.
    step(61);
    EXPECT_EQ(hud->getTimeLabel()->getString(), "00:01");
    level->playerHitByEnemyCallback();
    EXPECT_EQ(hud->getShownLife(), 2);
    // Index 1 is the icon beside the time label, the first to dim.
    EXPECT_EQ(hud->getLifeIcons()[1]->getColor(), dimmed);
    level->increaseLife();
    EXPECT_EQ(hud->getShownLife(), 3);
    level->increaseMoney();
    // The first number counts what was collected and the second is the level's total. This arena
    // has no coins, so the count goes past the total instead of being capped.
    EXPECT_EQ(hud->getCoinsLabel()->getString(), "1/0");
}

TEST_F(LevelHUDTest, AFigureChangeShowsItsControlAndItsFullLife) {
    GameScene* level = start(0, 3);
    ASSERT_NE(level, nullptr);
    level->playerHitByEnemyCallback();
    // The lost life has to show first; otherwise the 3 after the figure change would prove
    // nothing.
    ASSERT_EQ(level->getHUD()->getShownLife(), 2);
    level->upgradePlayer(1);  // the gunner shoots, and starts with the full life
    EXPECT_EQ(level->getHUD()->getShownLife(), 3);
    EXPECT_TRUE(level->getHUD()->getAdditionalButton()->isVisible());
    level->upgradePlayer(2);  // "down"
    EXPECT_EQ(level->getHUD()->getAdditionalButton()->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance().getSpriteFrameByName("arrow_up.png"));
}
