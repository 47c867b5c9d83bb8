// Node state at chosen frames while actions run at the director's 1/60 s step.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunningScene.h"

namespace {

using namespace engine;

// The frame is counted from the start of the action, not from the previous checkpoint, so a case
// lists its frames in rising order.
struct Checkpoint {
    int frame;
    float value;
};

struct TimelineCase {
    std::string name;
    // A factory rather than a ready action: it is called inside the test with that test's node, so
    // a case can set the node up first or bind a callback to it.
    std::function<Action*(Node*)> action;
    // Picks the one property the case watches; all of them are turned into float so that a single
    // comparison serves every case.
    std::function<float(const Node&)> probe;
    std::vector<Checkpoint> checkpoints;
};

float x(const Node& node) { return node.getPositionX(); }
float opacity(const Node& node) { return node.getOpacity(); }
// Visibility becomes 1 or 0 to fit the checkpoints' float values.
float visible(const Node& node) { return node.isVisible() ? 1.0f : 0.0f; }
float scale(const Node& node) { return node.getScaleX(); }
float rotation(const Node& node) { return node.getRotation(); }

// Makes the calls countable: each one adds 1 to x, so the position tells how often the callback
// ran. It keeps a plain pointer, so the node has to outlive the action.
CallFunc* nudge(Node* node) {
    return CallFunc::create([node] { node->setPositionX(node->getPositionX() + 1); });
}

std::vector<TimelineCase> timelineCases() {
    return {
        {"MoveByTakesItsDurationInFrames",
         [](Node*) { return MoveBy::create(1, Vec2(60, 0)); },
         x,
         {{0, 0}, {1, 1}, {30, 30}, {59, 59}, {60, 60}, {90, 60}}},
        {"MoveToEndsExactlyOnTarget",
         [](Node*) { return MoveTo::create(0.5f, Vec2(30, 0)); },
         x,
         {{15, 15}, {30, 30}, {31, 30}}},
        {"SequenceRunsStepsBackToBack",
         [](Node*) {
             // The middle delay shows as a plateau: x stays at 30 from frame 30 to 60, then falls
             // back one unit a frame to 0 at frame 90.
             return Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), DelayTime::create(0.5f),
                                      MoveBy::create(0.5f, Vec2(-30, 0))});
         },
         x,
         {{15, 15}, {30, 30}, {45, 30}, {60, 30}, {75, 15}, {90, 0}}},
        {"ZeroDurationStepsAllRunInTheFirstFrame",
         [](Node* node) {
             // Everything happens in frame 1 and in order: the move gives 10, the place sets 50, a
             // nudge makes 51, the second move sets 55 and the last nudge makes 56. At frame 0
             // nothing has run yet.
             return Sequence::create({MoveBy::create(0, Vec2(10, 0)), Place::create(Vec2(50, 0)), nudge(node),
                                      MoveTo::create(0, Vec2(55, 0)), nudge(node)});
         },
         x,
         {{0, 0}, {1, 56}, {2, 56}}},
        {"InstantAfterIntervalRunsInTheIntervalsLastFrame",
         [](Node* node) {
             // At frame 30 the move's 30 and the nudge's 1 are both there; a callback that waited
             // a frame would show 30.
             return Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), nudge(node)});
         },
         x,
         {{29, 29}, {30, 31}, {40, 31}}},
        {"RepeatCountsWholeRuns",
         [](Node*) { return Repeat::create(MoveBy::create(0.25f, Vec2(15, 0)), 3); },
         x,
         {{15, 15}, {30, 30}, {45, 45}, {60, 45}}},
        {"RepeatZeroTimesDoesNothing",
         [](Node*) { return Repeat::create(MoveBy::create(1, Vec2(60, 0)), 0); },
         x,
         {{1, 0}, {60, 0}}},
        {"RepeatedDelayAndCallFiresOncePerPeriod",
         [](Node* node) {
             // A period is 15 frames, so the call comes at frames 15, 30, 45 and 60. Frame 14
             // proves that it is not early, frame 120 that it ends after four.
             return Repeat::create(Sequence::create({DelayTime::create(0.25f), nudge(node)}), 4);
         },
         x,
         {{14, 0}, {15, 1}, {30, 2}, {60, 4}, {120, 4}}},
        {"RepeatForeverPingPongs",
         [](Node*) {
             // One round takes 60 frames. Frame 600 ends the tenth, where any time lost or gained
             // between rounds would show as a position away from 0.
             return RepeatForever::create(
                 Sequence::create({MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(-30, 0))}));
         },
         x,
         {{30, 30}, {60, 0}, {90, 30}, {600, 0}}},
        {"RepeatForeverOfAnInstantRunsOncePerFrame",
         [](Node* node) { return RepeatForever::create(Sequence::create({nudge(node)})); },
         x,
         {{1, 1}, {5, 5}}},
        // A microsecond round would otherwise run thousands of times a frame (a nanosecond: forever).
        {"RepeatForeverOfATinyActionRunsOncePerFrame",
         [](Node* node) {
             return RepeatForever::create(Sequence::create({DelayTime::create(1e-6f), nudge(node)}));
         },
         x,
         {{1, 1}, {5, 5}}},
        {"SpawnRunsTogetherUntilTheLongestEnds",
         [](Node*) {
             return Spawn::create({MoveBy::create(1, Vec2(60, 0)), FadeOut::create(0.5f)});
         },
         x,
         {{30, 30}, {60, 60}}},
        {"SpawnsShorterPartEndsEarly",
         [](Node*) {
             // Halfway through the fade the opacity is 127.5, which is expected to round to 128.
             // From frame 30 on it stays 0 while the move still runs.
             return Spawn::create({MoveBy::create(1, Vec2(60, 0)), FadeOut::create(0.5f)});
         },
         opacity,
         {{15, 128}, {30, 0}, {60, 0}}},
        {"FadeToStopsAtItsValue",
         [](Node*) { return FadeTo::create(0.5f, 55); },
         opacity,
         {{0, 255}, {30, 55}, {40, 55}}},
        {"BlinkTogglesAndRestoresVisibility",
         [](Node*) { return Blink::create(1, 2); },
         visible,
         {{10, 0}, {20, 1}, {40, 0}, {50, 1}, {60, 1}}},
        {"ScaleToInterpolates", [](Node*) { return ScaleTo::create(0.5f, 2); }, scale, {{15, 1.5f}, {30, 2}}},
        {"RotateByAddsDegrees",
         [](Node*) { return RotateBy::create(1, 90); },
         rotation,
         {{30, 45}, {60, 90}}},
        {"RotateToTakesTheShortWay",
         [](Node* node) {
             // The node must be turned before the action starts. From 350 to 10 the short way is
             // 20 degrees forward, so the rotation passes 360 and ends at 370 without wrapping to
             // 10.
             node->setRotation(350);
             return RotateTo::create(1, 10);
         },
         rotation,
         {{30, 360}, {60, 370}}},
        {"NegativeDurationCompletesAtOnce",
         [](Node*) { return MoveBy::create(-2, Vec2(9, 0)); },
         x,
         {{1, 9}}},
    };
}

// The parameter comes in through WithParamInterface because RunningSceneTest already brings the
// gtest base class; TestWithParam would add a second one.
class ActionTimeline : public testing_support::RunningSceneTest,
                       public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(ActionTimeline, NodeStateAtChosenFrames) {
    const TimelineCase& testCase = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(testCase.action(node));
    int frame = 0;
    for (const Checkpoint& checkpoint : testCase.checkpoints) {
        // Advances by the difference, since checkpoints are absolute: 1 then 30 means 1 step and
        // 29 more. A checkpoint at frame 0 steps nothing and reads the node just after the action
        // was started.
        step(checkpoint.frame - frame);
        frame = checkpoint.frame;
        EXPECT_NEAR(testCase.probe(*node), checkpoint.value, 1e-3f) << "at frame " << frame;
    }
}

// The case's name ends the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Actions, ActionTimeline, ::testing::ValuesIn(timelineCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
