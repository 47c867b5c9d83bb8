/*
 * Drives a three-button menu with synthetic touches and key presses sent through the global event
 * dispatcher, then checks which callbacks ran and how the buttons look. The fixture builds the
 * menu in a running scene, and a button's callback bumps the slot with its own index in a shared
 * counter array. Touch tests play down, move and up phases at fixed points on or off a button. The
 * later tests cover keyboard selection, missing images and label items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::EventDispatcher;
using engine::KeyCode;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItemSprite;
using engine::Sprite;
using engine::Vec2;

// The pixel vector holds exactly width times height entries, 800 opaque white ones. Separate calls
// give separate sprites, so an item can show one image while hiding the other.
Sprite* image() {
    auto* texture = engine::Texture::createFromPixels(40, 20, std::vector<uint32_t>(40 * 20, 0xFFFFFFFFu));
    return Sprite::createWithTexture(texture);
}

// Three 40 x 20 buttons centred at (100, 50), (100, 100) and (100, 150), in a running menu.
class MenuTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        menu = Menu::create();
        for (int i = 0; i < 3; ++i) {
            // The lambda copies i but reaches the counters through this, so the fixture has to
            // outlive any dispatch to the menu.
            MenuItemSprite* item =
                MenuItemSprite::create(image(), image(), [this, i](engine::Ref*) { ++activations[i]; });
            item->setPosition(100, 50.0f + 50 * i);
            items.push_back(item);
            menu->addChild(item);
        }
        scene->addChild(menu);
    }

    // Sends one phase of a single finger. The touch id is 1 in all phases, which ties a down, its
    // moves and its up together. A phase string other than these three dispatches nothing.
    static void touch(const std::string& phase, Vec2 at) {
        auto& dispatcher = EventDispatcher::getInstance();
        const std::vector<std::pair<int, Vec2>> touches{{1, at}};
        if (phase == "down") dispatcher.dispatchTouchesBegan(touches);
        if (phase == "move") dispatcher.dispatchTouchesMoved(touches);
        if (phase == "up") dispatcher.dispatchTouchesEnded(touches);
    }

    Menu* menu = nullptr;
    // In creation order, so items[i] reports to activations[i].
    std::vector<MenuItemSprite*> items;
    int activations[3] = {0, 0, 0};
};

// The first button covers x 80 to 120 and y 40 to 60, the second y 90 to 110. Both points on
// buttons are off-centre, and NOWHERE lies right of all three.
const Vec2 ON_FIRST(105, 55), ON_SECOND(90, 95), NOWHERE(250, 200);

TEST_F(MenuTest, TouchPathsActivateOnlyWhenTheyEndOnTheItemTheyBeganOn) {
    struct Step {
        const char* phase;
        Vec2 at;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int firstActivations;
    } cases[] = {
        {"begin and end on the item", {{"down", ON_FIRST}, {"up", ON_FIRST}}, 1},
        {"end elsewhere", {{"down", ON_FIRST}, {"move", NOWHERE}, {"up", NOWHERE}}, 0},
        {"off and back on", {{"down", ON_FIRST}, {"move", NOWHERE}, {"move", ON_FIRST}, {"up", ON_FIRST}}, 1},
        {"begin elsewhere, end on it", {{"down", NOWHERE}, {"move", ON_FIRST}, {"up", ON_FIRST}}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one menu, so the counts start again for each. The third button is on no
        // path and its slot is left alone.
        activations[0] = activations[1] = 0;
        for (const Step& s : c.steps) touch(s.phase, s.at);
        EXPECT_EQ(activations[0], c.firstActivations) << c.name;
        EXPECT_EQ(activations[1], 0) << c.name;
        // Every path ends with a release, which must clear the pressed look whether or not it
        // activated the button.
        EXPECT_FALSE(items[0]->isSelected()) << c.name;
    }
}

TEST_F(MenuTest, EndingOnAnotherItemActivatesNeither) {
    touch("down", ON_FIRST);
    touch("move", ON_SECOND);
    // The finger still belongs to the first button, so sliding over the second must not highlight
    // it.
    EXPECT_FALSE(items[1]->isSelected());
    touch("up", ON_SECOND);
    EXPECT_EQ(activations[0] + activations[1], 0);
}

TEST_F(MenuTest, MovingOffDeselectsAndShowsTheNormalImage) {
    touch("down", ON_FIRST);
    EXPECT_TRUE(items[0]->isSelected());
    // Both images are checked each time, because a swap that forgot one would show them together
    // or show neither.
    EXPECT_TRUE(items[0]->getSelectedImage()->isVisible());
    EXPECT_FALSE(items[0]->getNormalImage()->isVisible());

    touch("move", NOWHERE);
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_FALSE(items[0]->getSelectedImage()->isVisible());
    EXPECT_TRUE(items[0]->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DisabledItemsIgnoreTouches) {
    items[0]->setEnabled(false);
    touch("down", ON_FIRST);
    EXPECT_FALSE(items[0]->isSelected());
    touch("up", ON_FIRST);
    EXPECT_EQ(activations[0], 0);

    // Disabled while held: the release does nothing either.
    items[0]->setEnabled(true);
    touch("down", ON_FIRST);
    // The press was accepted while the item was enabled, so the enabled state has to count at
    // release time too.
    items[0]->setEnabled(false);
    touch("up", ON_FIRST);
    EXPECT_EQ(activations[0], 0);
}

TEST_F(MenuTest, MenuHiddenWhileHeldWorksAgainWhenShown) {
    // A popup hiding the menu while a finger rests on a button.
    touch("down", ON_FIRST);
    menu->setVisible(false);
    // This release arrives while the menu is invisible. It must still end the hold, or the button
    // would stay selected and the next press might not be taken.
    touch("up", ON_FIRST);
    menu->setVisible(true);
    EXPECT_FALSE(items[0]->isSelected());
    touch("down", ON_FIRST);
    touch("up", ON_FIRST);
    // The total covers both releases. Had the one under the hidden menu counted as well, it would
    // be 2.
    EXPECT_EQ(activations[0], 1);
}

TEST_F(MenuTest, SwallowsTheTouchesItClaimsOnly) {
    // A listener on a layer behind the menu, as a level's touch controls would be.
    auto* behind = engine::Layer::create();
    // Order -1 places the layer below the menu, so the menu is offered the touch first.
    scene->addChild(behind, -1);
    int reachedBehind = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and declines it by returning false.
    listener->onTouchBegan = [&](engine::Touch*) {
        ++reachedBehind;
        return false;
    };
    EventDispatcher::getInstance().addEventListenerWithSceneGraphPriority(listener, behind);

    touch("down", ON_FIRST);
    touch("up", ON_FIRST);
    EXPECT_EQ(reachedBehind, 0);
    touch("down", NOWHERE);
    touch("up", NOWHERE);
    EXPECT_EQ(reachedBehind, 1);
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    // The menu is removed from inside its own touch handling, so the code that invokes the
    // callback must cope with the menu leaving the scene before it returns.
    items[0]->setCallback([this](engine::Ref*) { menu->removeFromParent(); });
    touch("down", ON_FIRST);
    touch("up", ON_FIRST);
    EXPECT_EQ(menu->getParent(), nullptr);
    step(1);
    // Nothing is expected of these touches except that dispatching them does not reach the removed
    // menu and crash.
    touch("down", ON_FIRST);
    touch("up", ON_FIRST);
}

TEST_F(MenuTest, KeyboardWalksEnabledItemsAndActivatesTheSelection) {
    auto& dispatcher = EventDispatcher::getInstance();
    dispatcher.dispatchKeyPressed(KeyCode::KEY_DOWN_ARROW);
    EXPECT_EQ(menu->getKeyboardSelection(), nullptr) << "keys are ignored until enabled";

    menu->setKeyboardEnabled(true);
    // With the middle item disabled, only items 0 and 2 can be selected. The presses below
    // therefore step over item 1 and wrap at both ends: 0, 2, 0, 2, 0, 2.
    items[1]->setEnabled(false);
    struct Press {
        KeyCode key;
        int selected;
    } presses[] = {
        {KeyCode::KEY_DOWN_ARROW, 0}, {KeyCode::KEY_S, 2}, {KeyCode::KEY_RIGHT_ARROW, 0},
        {KeyCode::KEY_UP_ARROW, 2},   {KeyCode::KEY_W, 0}, {KeyCode::KEY_LEFT_ARROW, 2},
    };
    for (const Press& p : presses) {
        dispatcher.dispatchKeyPressed(p.key);
        // An assertion rather than an expectation, since each press starts from the selection the
        // previous one left.
        ASSERT_EQ(menu->getKeyboardSelection(), items[p.selected]) << "key " << static_cast<int>(p.key);
        EXPECT_TRUE(items[p.selected]->isSelected());
    }
    EXPECT_FALSE(items[0]->isSelected()) << "the previous selection lost its look";

    // The walk ended on item 2, so the three activation keys add one each to its counter.
    for (KeyCode activate : {KeyCode::KEY_ENTER, KeyCode::KEY_RETURN, KeyCode::KEY_SPACE})
        dispatcher.dispatchKeyPressed(activate);
    EXPECT_EQ(activations[2], 3);
    EXPECT_EQ(activations[0] + activations[1], 0);
}

TEST_F(MenuTest, KeyboardSelectionPulsesAndRestoresTheScale) {
    menu->setKeyboardEnabled(true);
    menu->selectNext();
    float largest = 1;
    for (int frame = 0; frame < 30; ++frame) {
        step(1);
        // The peak is tracked because the pulse may be anywhere in its cycle on the last frame.
        largest = std::max(largest, items[0]->getScale());
    }
    EXPECT_GT(largest, 1.02f);
    // Moving on must put the scale back at once, as no frame is stepped before the check.
    menu->selectNext();
    EXPECT_FLOAT_EQ(items[0]->getScale(), 1);
}

TEST_F(MenuTest, MissingImagesGiveNoItemAndAreNotAdded) {
    engine::clearLoggedLines();
    MenuItemSprite* broken = MenuItemSprite::create(nullptr, nullptr, [](engine::Ref*) {});
    EXPECT_EQ(broken, nullptr);
    // Adding the null item is ignored without a log line of its own: the single line expected
    // below covers both the failed create and this call.
    menu->addChild(broken);
    EXPECT_EQ(menu->getChildrenCount(), 3u);
    EXPECT_EQ(engine::loggedLines().size(), 1u);

    // A null replacement is refused and the item keeps the image it had.
    items[0]->setNormalImage(nullptr);
    EXPECT_NE(items[0]->getNormalImage(), nullptr);
}

TEST_F(MenuTest, LabelItemGreysOutWhenDisabledAndKeepsItsColour) {
    engine::Label* text =
        engine::Label::createWithTTF("Play", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    ASSERT_NE(text, nullptr);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(text, [](engine::Ref*) {});
    EXPECT_EQ(item->getContentSize(), text->getContentSize());
    item->setColor(engine::Color3B::RED);
    item->setEnabled(false);
    // Read from the label rather than the item, which shows that the item's colour reaches its
    // text. The red set earlier has to be remembered while grey is displayed.
    EXPECT_EQ(text->getDisplayedColor(), engine::Color3B::GRAY);
    item->setEnabled(true);
    EXPECT_EQ(text->getDisplayedColor(), engine::Color3B::RED);

    item->selected();
    // Selecting twice must not take the enlarged scale as the new base, or the single unselected()
    // below would not return to 1.
    item->selected();
    EXPECT_GT(item->getScale(), 1);
    item->unselected();
    EXPECT_FLOAT_EQ(item->getScale(), 1);
}

}  // namespace
