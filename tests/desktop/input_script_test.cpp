// Input scripts: the text form of recorded and scripted input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScript.h"

namespace {

using leapling::InputEvent;

// Formats events and parses the text again. All fields are compared for each kind of event, so
// those that a kind has no use for, such as the key of a touch, must come back with their
// defaults.
TEST(InputScriptText, RecordedLinesReadBackTheSame) {
    std::vector<leapling::TimedInputEvent> events = {
        {0, InputEvent(InputEvent::Type::KEY_DOWN, engine::KeyCode::KEY_ESCAPE)},
        {3, InputEvent(InputEvent::Type::TOUCH_DOWN)},
        {3, InputEvent(InputEvent::Type::KEY_UP, engine::KeyCode::KEY_SPACE)},
        {9, InputEvent(InputEvent::Type::BACKGROUND)},
        {12, InputEvent(InputEvent::Type::QUIT)},
    };
    events[1].event.touchId = 2;
    // Floats near 0.1 lie about 7.5e-9 apart, so this sum is a neighbour of 0.1f, and text rounded
    // to "0.1" would read back as a different value.
    events[1].event.fx = 0.1f + 1e-8f;  // a float with no short decimal of its own
    events[1].event.fy = 1;
    std::string text;
    for (const auto& event : events) text += leapling::formatScriptLine(event) + "\n";
    const auto parsed = leapling::parseInputScript(text, "recorded.txt");
    ASSERT_EQ(parsed.error, "");
    // Stops the test on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(parsed.events.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(parsed.events[i].frame, events[i].frame) << text;
        EXPECT_EQ(parsed.events[i].event.type, events[i].event.type) << text;
        EXPECT_EQ(parsed.events[i].event.key, events[i].event.key) << text;
        EXPECT_EQ(parsed.events[i].event.touchId, events[i].event.touchId) << text;
        EXPECT_EQ(parsed.events[i].event.fx, events[i].event.fx) << text;
        EXPECT_EQ(parsed.events[i].event.fy, events[i].event.fy) << text;
    }
}

// The line of frame 2 moves to the front. The two events of frame 5 must not swap, or the key
// would go up before it went down.
TEST(InputScriptText, EventsAreOrderedByFrameKeepingTheFileOrderWithinOne) {
    const auto parsed = leapling::parseInputScript("5 key-down a\n2 key-down d\n5 key-up a\n", "s.txt");
    ASSERT_EQ(parsed.events.size(), 3u);
    EXPECT_EQ(parsed.events[0].event.key, engine::KeyCode::KEY_D);
    EXPECT_EQ(parsed.events[1].event.type, InputEvent::Type::KEY_DOWN);
    EXPECT_EQ(parsed.events[2].event.type, InputEvent::Type::KEY_UP);
}

}  // namespace
