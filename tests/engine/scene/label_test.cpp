/*
 * Checks a text label through what can be observed from outside: its content size, its render
 * count, the lines logged on failure and the pixels it leaves on a 320 x 240 offscreen surface.
 * The pixel tests add the label to the running scene, let the director draw that scene and read
 * the surface back, so a label has to be in the scene before a helper can see it. Labels put
 * together from a glyph set are held to the same pixels as labels rendered whole from the same
 * text, font and size. The log and the allocation counter are shared by the whole program, so each
 * is reset or started just before the call it has to judge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RunningScene.h"
#include "support/TestSupport.h"

namespace {

using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::TextVAlignment;

// An absolute path: with no font there, createWithTTF gives null and the tests stop at their first
// assertion. The bold and serif faces used further down are expected in the same folder.
const std::string FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public testing_support::RunningSceneTest {};

TEST_F(LabelTest, ContentSizeFollowsTheText) {
    Label* label = Label::createWithTTF("Hi", FONT, 20);
    ASSERT_NE(label, nullptr);
    const Size shortText = label->getContentSize();
    EXPECT_GT(shortText.width, 0);
    EXPECT_GE(shortText.height, 20);

    label->setString("Hi there, a longer line");
    EXPECT_GT(label->getContentSize().width, 3 * shortText.width);
    // Both texts are one line, so the height must depend on the font and not on which characters
    // are shown.
    EXPECT_EQ(label->getContentSize().height, shortText.height);

    label->setString("two\nlines");
    // The factor is 1.8 and not 2 because two lines need not measure exactly twice one line.
    EXPECT_GT(label->getContentSize().height, 1.8f * shortText.height);

    label->setFontSize(40);
    // Still two lines, now at twice the font size: 2 x 1.8 = 3.6 times the first height.
    EXPECT_GT(label->getContentSize().height, 3.6f * shortText.height);
}

TEST_F(LabelTest, BoxWidthWrapsLongTextAndFixesTheWidth) {
    const std::string text = "a sentence long enough to need several lines in a narrow box";
    Label* free = Label::createWithTTF(text, FONT, 16);
    // A height of 0 leaves the height to the wrapped text, while the width stays at 120 however
    // short the lines turn out.
    Label* boxed = Label::createWithTTF(text, FONT, 16, Size(120, 0));
    ASSERT_NE(free, nullptr);
    ASSERT_NE(boxed, nullptr);
    EXPECT_GT(free->getContentSize().width, 120);
    EXPECT_EQ(boxed->getContentSize().width, 120);
    EXPECT_GT(boxed->getContentSize().height, 3 * free->getContentSize().height);

    boxed->setDimensions(120, 300);
    EXPECT_EQ(boxed->getContentSize(), Size(120, 300));
    // A line width of 0 has to undo the whole box, including the height of 300 set just before,
    // since the size must again equal that of the label that never had one.
    boxed->setMaxLineWidth(0);
    EXPECT_EQ(boxed->getContentSize(), free->getContentSize());
}

TEST_F(LabelTest, RerendersOnlyWhenSomethingChanges) {
    Label* label = Label::createWithTTF("score", FONT, 18, Size(200, 0));
    ASSERT_NE(label, nullptr);
    // Counted from here, so the test does not depend on how many renders creation itself takes.
    const int initial = label->getRenderCount();

    label->setString("score");
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setFontSize(18);
    label->setDimensions(200, 0);
    label->setPosition(10, 10);
    // Position and node colour do change here, but they only affect how the finished text is
    // drawn, so they must not cause a render. The text colour, by contrast, counts as a change in
    // the list below.
    label->setColor(engine::Color3B::RED);
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getRenderCount(), initial) << "nothing that shapes the text changed";

    const std::function<void()> changes[] = {
        [&] { label->setString("score 10"); },
        [&] { label->setTextColor(Color4B(255, 0, 0, 255)); },
        [&] { label->setFontSize(24); },
        [&] { label->setDimensions(150, 0); },
        [&] { label->setAlignment(TextHAlignment::CENTER); },
    };
    int expected = initial;
    // The changes pile up on one label, and each must add exactly one render: none would leave the
    // old text showing, two would be wasted work.
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(label->getRenderCount(), ++expected);
    }
}

TEST_F(LabelTest, UnusableFontGivesNoLabelAndOneLineNamingTheFile) {
    testing_support::TempDir dir;
    const std::string notAFont = dir.file("broken.ttf");
    testing_support::writeFile(notAFont, "these bytes are not a TrueType font");
    // Two ways to fail: a path with no file behind it, and a file that exists but cannot be read
    // as a font.
    for (const std::string& file : {dir.file("missing.ttf"), notAFont}) {
        engine::clearLoggedLines();
        EXPECT_EQ(Label::createWithTTF("text", file, 20), nullptr) << file;
        // This has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(engine::loggedLines().size(), 1u) << file;
        EXPECT_NE(engine::loggedLines().front().find(file), std::string::npos)
            << engine::loggedLines().front();
    }
}

TEST_F(LabelTest, HostileTextKeepsTheLabelUsable) {
    Label* label = Label::createWithTTF("ok", FONT, 20);
    ASSERT_NE(label, nullptr);

    // The bytes ff and fe never occur in valid UTF-8, and c3 starts a two-byte character that the
    // end of the string cuts off.
    label->setString("bad \xff\xfe bytes \xc3");
    EXPECT_GT(label->getContentSize().width, 0) << "invalid UTF-8 still shows the valid part";

    engine::clearLoggedLines();
    label->setString(std::string(5000, 'W'));
    // After a text that cannot be rendered the label measures nothing, instead of keeping the size
    // of the text before it. The next string must bring it back.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    ASSERT_EQ(engine::loggedLines().size(), 1u);
    EXPECT_NE(engine::loggedLines().front().find(FONT), std::string::npos) << engine::loggedLines().front();

    label->setString("ok again");
    EXPECT_GT(label->getContentSize().width, 0);
}

// Draws a label offscreen and returns the range of columns holding text pixels.
std::pair<int, int> inkColumns(Label* label, const std::function<bool(Color4B)>& isInk) {
    auto renderer = engine::Renderer::createOffscreen(320, 240);
    renderer->beginFrame(Color4B(0, 0, 0, 255));
    // This draws the running scene, not the label passed in, which serves only to tell how high
    // the text reaches.
    engine::Director::getInstance().drawScene(*renderer);
    renderer->endFrame();
    int first = -1, last = -1;
    // Pixel rows count from the top, so a label 28 high standing on the bottom edge covers rows
    // 212 to 239. The label must therefore sit at the scene's origin with its anchor at zero.
    const int top = 240 - static_cast<int>(label->getContentSize().height);
    for (int x = 0; x < 320; ++x) {
        for (int y = top; y < 240; ++y) {
            if (!isInk(renderer->readPixel(x, y))) continue;
            // Columns are visited from left to right, so the first hit stays and the last one is
            // overwritten. With no ink at all both remain -1, which callers test for.
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(LabelTest, DrawsInItsColourAlignedInsideTheBox) {
    // Text is blended over black, so faint edge pixels fall below the red threshold and do not
    // count as ink.
    const auto isRed = [](Color4B c) { return c.r > 128 && c.g < 60 && c.b < 60; };
    struct Case {
        TextHAlignment alignment;
        int minFirst, maxLast;
    } cases[] = {{TextHAlignment::LEFT, 0, 150}, {TextHAlignment::RIGHT, 150, 300}};
    // The box is 300 wide, so its middle is 150: left-aligned text must end by there and
    // right-aligned text must not start before it.
    for (const Case& c : cases) {
        // Without this the label of the previous case would be drawn too, and the columns found
        // would span both.
        scene->removeAllChildren();
        Label* label = Label::createWithTTF("IIII", FONT, 24, Size(300, 0), c.alignment, TextVAlignment::TOP);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint(engine::Vec2::ZERO);
        label->setTextColor(Color4B(255, 0, 0, 255));
        scene->addChild(label);
        const auto [first, last] = inkColumns(label, isRed);
        ASSERT_GE(first, 0) << "no text drawn";
        EXPECT_GE(first, c.minFirst);
        EXPECT_LE(last, c.maxLast);
    }
}

TEST_F(LabelTest, TransparentTextColourDrawsNothing) {
    Label* label = Label::createWithTTF("IIII", FONT, 24);
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setTextColor(Color4B(255, 0, 0, 0));
    scene->addChild(label);
    const auto [first, last] = inkColumns(label, [](Color4B c) { return c.r > 0 || c.g > 0 || c.b > 0; });
    EXPECT_EQ(first, -1);
}

// Every pixel of the screen with only that label on it.
std::vector<uint32_t> screenWith(engine::Scene* scene, Label* label) {
    // The label stays in the scene after the call, and glyphTextShownBy relies on that.
    scene->removeAllChildren();
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(7, 11);
    scene->addChild(label);
    // A new renderer for each call, so nothing kept from an earlier drawing can influence the
    // result.
    auto renderer = engine::Renderer::createOffscreen(320, 240);
    renderer->beginFrame(Color4B(30, 60, 90, 255));
    engine::Director::getInstance().drawScene(*renderer);
    renderer->endFrame();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const Color4B c = renderer->readPixel(x, y);
            // Packed with red in the top byte, so the background becomes 0x1e3c5aff. The casts
            // come before the shifts because a red of 128 or more would otherwise be shifted into
            // the sign bit of an int.
            pixels.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    }
    return pixels;
}

TEST_F(LabelTest, TextFromGlyphPicturesLooksExactlyAsRendered) {
    struct Case {
        std::string font;
        float size;
        std::string text;
    } cases[] = {
        {FONT, 20, "00:00"},
        {FONT, 20, "12:34"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32, "59:59"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 32, "07:41"},
        {FONT, 9, "1/10"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 16, "10/10"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 40, "3/47 1:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font + " " + c.text);
        Label* rendered = Label::createWithTTF(c.text, c.font, c.size);
        Label* glyphs = Label::createWithTTF("", c.font, c.size);
        ASSERT_NE(rendered, nullptr);
        ASSERT_NE(glyphs, nullptr);
        // A text colour that is partly transparent over a coloured background makes differences in
        // blending show up as well as differences in shape.
        rendered->setTextColor(Color4B(250, 200, 20, 200));
        glyphs->setTextColor(Color4B(250, 200, 20, 200));
        // The set is given before the text, so that the text is put together from glyphs from the
        // start.
        ASSERT_TRUE(glyphs->setGlyphSet("0123456789:/ "));
        glyphs->setString(c.text);
        EXPECT_EQ(glyphs->getContentSize(), rendered->getContentSize());
        // Each call empties the scene first, so the order in which the two arguments are evaluated
        // does not matter.
        EXPECT_EQ(screenWith(scene, glyphs), screenWith(scene, rendered));
    }
}

// The pixels of the screen as one renderer draws it now.
std::vector<uint32_t> drawnBy(engine::Renderer& renderer) {
    // Unlike screenWith, this leaves the scene alone and uses the caller's renderer, so copies
    // made in earlier frames are still there to be drawn by mistake.
    renderer.beginFrame(Color4B(30, 60, 90, 255));
    engine::Director::getInstance().drawScene(renderer);
    renderer.endFrame();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            const Color4B c = renderer.readPixel(x, y);
            pixels.push_back(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    }
    return pixels;
}

// A 30-pixel label of glyphs `set` showing `text`, alone on the screen, which `renderer` has drawn
// a few times (and so made its copies of); null when the font refuses the set.
Label* glyphTextShownBy(engine::Renderer& renderer, engine::Scene* scene, const std::string& font,
                        const std::string& set, const std::string& text) {
    Label* label = Label::createWithTTF("", font, 30);
    if (label == nullptr || !label->setGlyphSet(set)) return nullptr;
    label->setString(text);
    // Called only to put the label alone in the scene; the pixels it returns are not needed.
    screenWith(scene, label);
    for (int frame = 0; frame < 3; ++frame) drawnBy(renderer);
    return label;
}

// The renderer keeps copies of what it drew (and, drawn again, copies at the screen's size): a
// glyph text put into its texture anew must not show the old one.
TEST_F(LabelTest, GlyphTextShowsItsNewTextOnTheSameRenderer) {
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    Label* rendered = Label::createWithTTF("12:34", bold, 30);
    ASSERT_NE(rendered, nullptr);
    const std::vector<uint32_t> expected = screenWith(scene, rendered);
    auto renderer = engine::Renderer::createOffscreen(320, 240);
    Label* clock = glyphTextShownBy(*renderer, scene, bold, "0123456789:", "00:00");
    ASSERT_NE(clock, nullptr);
    clock->setString("12:34");
    EXPECT_EQ(drawnBy(*renderer), expected);
    // Drawn twice because the second frame may come from a copy made during the first, and that
    // one must show the new text too.
    EXPECT_EQ(drawnBy(*renderer), expected);
}

// A counter that gains a digit is put together in its texture anew, at its new width, and shows
// what the rasteriser would have made of it.
TEST_F(LabelTest, AGlyphTextGrowingWiderShowsItsTextAndAllocatesNothing) {
    const std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    auto renderer = engine::Renderer::createOffscreen(320, 240);
    Label* counter = glyphTextShownBy(*renderer, scene, bold, "0123456789/", "0/99");
    ASSERT_NE(counter, nullptr);
    for (const char* text : {"10/99", "99/99"}) {
        // Only setString is counted; drawing and creating the comparison label lie outside the
        // pair because they may allocate.
        leapling::startCountingAllocations();
        counter->setString(text);
        EXPECT_EQ(leapling::stopCountingAllocations(), 0u) << text;
        const std::vector<uint32_t> shown = drawnBy(*renderer);
        Label* rendered = Label::createWithTTF(text, bold, 30);
        ASSERT_NE(rendered, nullptr);
        EXPECT_EQ(shown, screenWith(scene, rendered)) << text;
        // The comparison took the counter off the scene, so it goes back for the next round.
        screenWith(scene, counter);
    }
}

TEST_F(LabelTest, GlyphTextChangesWithoutRenderingOrAllocating) {
    Label* clock = Label::createWithTTF("", FONT, 20);
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->setGlyphSet("0123456789:"));
    // The first glyph text is set before counting starts, so only later changes are held to zero
    // allocations.
    clock->setString("00:00");
    const int renders = clock->getRenderCount();
    leapling::startCountingAllocations();
    for (const char* text : {"00:01", "00:02", "09:59", "10:00"}) clock->setString(text);
    EXPECT_EQ(leapling::stopCountingAllocations(), 0u);
    EXPECT_EQ(clock->getRenderCount(), renders);
    // Anything else is rendered as before.
    int more = 0;
    // The first text has letters outside the set; the second is made of glyphs in the set except
    // for its line break.
    for (const char* text : {"paused", "00:00\n00:01"}) {
        clock->setString(text);
        EXPECT_EQ(clock->getRenderCount(), renders + ++more) << text;
        EXPECT_GT(clock->getContentSize().width, 0) << text;
        clock->setString("00:00");
        // Going back to a glyph text adds no render: the count stays at one more after "paused"
        // and two more after the second text.
        EXPECT_EQ(clock->getRenderCount(), renders + more);
    }
    // Sets that cannot be laid out glyph by glyph are refused, and the label renders its text.
    EXPECT_FALSE(clock->setGlyphSet("0\xc3")) << "not one character per byte";
    // In this face the spacing of pairs such as AV depends on the neighbouring letter, so single
    // glyph pictures set side by side would not match the rendered text.
    Label* kerned = Label::createWithTTF("AVATAR", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", 24);
    ASSERT_NE(kerned, nullptr);
    EXPECT_FALSE(kerned->setGlyphSet("AVTR"));
    const int kernedRenders = kerned->getRenderCount();
    kerned->setString("AVATAR TRAVAT");
    EXPECT_EQ(kerned->getRenderCount(), kernedRenders + 1);
}

}  // namespace
