/*
 * Drives a vertical scroll view through its programmatic scrolls, through touches sent to the
 * event dispatcher, and through rendered frames. Most checks read the scrolled distance, which is
 * 0 at the top and 800 at the bottom and corresponds to the container's y going from -800 to 0.
 * Timed scrolls and the bounce move only as the tests call step(), at 60 steps a second, while
 * drags take effect during dispatch. The drawing tests render offscreen and read single pixels
 * back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/RunningScene.h"
#include "engine/scene/ScrollView.h"

namespace {

using engine::Rect;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;

// A 100 x 200 view at (50, 20) over 1000 points of content: 800 points to scroll.
class ScrollViewTest : public testing_support::RunningSceneTest {
protected:
    void SetUp() override {
        RunningSceneTest::SetUp();
        view = ScrollView::create(Size(100, 200));
        view->setInnerContainerSize(Size(100, 1000));
        view->setPosition(50, 20);
        scene->addChild(view);
    }

    // Sends one whole touch with a single id and no step between the events. Dragging upwards
    // raises the scrolled distance by the length of the drag: from y 100 to y 160 scrolls 60
    // points.
    static void drag(Vec2 from, Vec2 to) {
        auto& dispatcher = engine::EventDispatcher::getInstance();
        dispatcher.dispatchTouchesBegan({{1, from}});
        dispatcher.dispatchTouchesMoved({{1, to}});
        dispatcher.dispatchTouchesEnded({{1, to}});
    }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopWithTheContainerTopAtTheViewTop) {
    EXPECT_EQ(view->getScrolledDistance(), 0);
    const engine::Node* container = view->getContainer();
    // The container is 1000 high, so its y has to be -800 for its top to meet the view's top at
    // 200.
    EXPECT_EQ(container->getPositionY() + view->getInnerContainerSize().height, 200);
}

// Only the added children may go. After the drain nothing else keeps the container alive, so a
// view that dropped it along with them could not scroll any more; the scroll of 30 steps shows
// that it still can.
TEST_F(ScrollViewTest, RemovingAllChildrenEmptiesTheContainerAndKeepsTheView) {
    view->addChild(engine::Node::create());
    view->addChild(engine::Node::create());
    engine::AutoreleasePool::drain();  // the view holds the only reference to its container
    view->removeAllChildren();
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 0u);
    view->scrollToBottom(0.5f);
    step(30);
    EXPECT_EQ(view->getScrolledDistance(), 800);
}

TEST_F(ScrollViewTest, ScrollToBottomArrivesAfterTheGivenTimeDecelerating) {
    view->scrollToBottom(2);
    step(60);
    const float halfway = view->getScrolledDistance();
    EXPECT_GT(halfway, 0.6f * 800) << "an eased-out scroll covers most of the way in the first half";
    EXPECT_LT(halfway, 800);
    // Step 119 of 120 must still fall short, and the single step after it must land exactly on
    // 800.
    step(59);
    EXPECT_LT(view->getScrolledDistance(), 800);
    step(1);
    EXPECT_FLOAT_EQ(view->getScrolledDistance(), 800);
    EXPECT_FLOAT_EQ(view->getContainer()->getPositionY(), 0) << "the container's bottom meets the view's";
    step(60);
    EXPECT_FLOAT_EQ(view->getScrolledDistance(), 800);
}

TEST_F(ScrollViewTest, LinearScrollWithoutAttenuation) {
    // The second argument switches the easing off, so half the time covers half the way: 400 of
    // 800 points.
    view->scrollToBottom(2, false);
    step(60);
    EXPECT_NEAR(view->getScrolledDistance(), 400, 1);
}

TEST_F(ScrollViewTest, JumpToTopStopsAScrollAndReturns) {
    view->scrollToBottom(4);
    step(90);
    ASSERT_GT(view->getScrolledDistance(), 0);
    view->jumpToTop();
    EXPECT_EQ(view->getScrolledDistance(), 0);
    // A scroll that was merely repositioned and not stopped would move away from the top during
    // these steps.
    step(60);
    EXPECT_EQ(view->getScrolledDistance(), 0);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAndBouncesBackAtTheEnds) {
    drag(Vec2(100, 100), Vec2(100, 160));
    EXPECT_FLOAT_EQ(view->getScrolledDistance(), 60);

    // The first drag takes back the 60 points scrolled above, and the second pulls past the top.
    // With bounce enabled the distance may go negative until the steps below bring it back to 0.
    drag(Vec2(100, 100), Vec2(100, 40));
    drag(Vec2(100, 100), Vec2(100, 40));
    EXPECT_LT(view->getScrolledDistance(), 0) << "overscrolled past the top";
    step(60);
    EXPECT_FLOAT_EQ(view->getScrolledDistance(), 0) << "bounced back";

    view->setBounceEnabled(false);
    drag(Vec2(100, 100), Vec2(100, 40));
    EXPECT_FLOAT_EQ(view->getScrolledDistance(), 0) << "clamped without bounce";
}

TEST_F(ScrollViewTest, IgnoresTouchesOutsideItsRectOrWhenDisabled) {
    // x 10 is left of the view, which spans x 50 to 150, while both y values are within its
    // height.
    drag(Vec2(10, 100), Vec2(10, 160));
    EXPECT_EQ(view->getScrolledDistance(), 0);
    view->setTouchEnabled(false);
    drag(Vec2(100, 100), Vec2(100, 160));
    EXPECT_EQ(view->getScrolledDistance(), 0);
}

TEST_F(ScrollViewTest, TouchStopsAnAutomaticScroll) {
    view->scrollToBottom(2);
    step(30);
    // The touch is never ended here, so it is the press alone that has to stop the scroll.
    engine::EventDispatcher::getInstance().dispatchTouchesBegan({{1, Vec2(100, 100)}});
    const float held = view->getScrolledDistance();
    step(30);
    EXPECT_EQ(view->getScrolledDistance(), held);
}

TEST_F(ScrollViewTest, ShortContentIsStretchedAndDoesNotScroll) {
    view->setInnerContainerSize(Size(100, 50));
    // A container height of 50 is raised to the view's 200, leaving 200 - 200 = 0 points to
    // scroll.
    EXPECT_EQ(view->getInnerContainerSize().height, 200);
    view->scrollToBottom(1);
    step(60);
    EXPECT_EQ(view->getScrolledDistance(), 0);
}

TEST_F(ScrollViewTest, ScrollBarShowsUnlessHidden) {
    for (bool enabled : {true, false}) {
        view->setScrollBarEnabled(enabled);
        auto renderer = engine::Renderer::createOffscreen(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        renderer->beginFrame(engine::Color4B(0, 0, 0, 255));
        engine::Director::getInstance().drawScene(*renderer);
        renderer->endFrame();
        // The bar hugs the view's right edge (x 150) at the top, where the content is shown.
        const engine::Color4B pixel = renderer->readPixel(146, static_cast<int>(HEIGHT) - 1 - 210);
        // The frame is cleared to black, so a red value above 40 means the bar was drawn, without
        // tying the test to its exact colour. The pixel lies 10 points below the view's top at
        // 220.
        EXPECT_EQ(pixel.r > 40, enabled) << "bar enabled: " << enabled;
    }
}

TEST_F(ScrollViewTest, ClipsItsContentToItsWorldRect) {
    auto* holder = engine::Node::create();
    holder->setPosition(10, 10);
    // A node has one parent at a time, so the view leaves the scene before it joins the holder.
    view->removeFromParent(false);
    holder->addChild(view);
    scene->addChild(holder);
    Rect clip;
    ASSERT_TRUE(view->getClipRect(clip));
    // The holder's offset is added to the view's own position: (10 + 50, 10 + 20). The size stays
    // that of the view.
    EXPECT_EQ(clip, Rect(60, 30, 100, 200));

    // Content far larger than the view, filling the whole screen if unclipped.
    view->setScrollBarEnabled(false);
    view->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 2000, 2000));
    auto renderer = engine::Renderer::createOffscreen(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    renderer->beginFrame(engine::Color4B(0, 0, 0, 255));
    engine::Director::getInstance().drawScene(*renderer);
    renderer->endFrame();
    const auto red = [&](int x, int yUp) {
        return renderer->readPixel(x, static_cast<int>(HEIGHT) - 1 - yUp).r > 128;
    };
    // The clip covers x 60 to 160 and y 30 to 230: this point is inside, and each of the next
    // three misses it on one side by 5 or 10 points.
    EXPECT_TRUE(red(100, 100));
    EXPECT_FALSE(red(55, 100)) << "left of the view";
    EXPECT_FALSE(red(170, 100)) << "right of the view";
    EXPECT_FALSE(red(100, 20)) << "below the view";
}

}  // namespace
