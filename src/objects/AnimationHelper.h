#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/CharacterDefs.h"

namespace engine {
class Action;
class Animation;
}  // namespace engine

// Character animation sets and the blink of a hit figure (the interface's slides are in
// util/UiAnimations.h).
class AnimationHelper {
public:
    // Also the tags of the running animation actions, so one can be found or stopped by tag.
    enum AnimationTagEnum : int {
        IDLE_LEFT = 299,
        IDLE_RIGHT = 300,
        JUMP_LEFT_DOWN = 301,
        JUMP_LEFT_UP = 302,
        JUMP_RIGHT_DOWN = 303,
        JUMP_RIGHT_UP = 304,
        WALK_LEFT = 305,
        WALK_RIGHT = 306,
        ATTACK_LEFT = 307,
        ATTACK_RIGHT = 308,
        HIT_LEFT = 309,
        HIT_RIGHT = 310,
        LAND_LEFT = 311,
        LAND_RIGHT = 312,
        DEATH_LEFT = 313,
        DEATH_RIGHT = 314,
        SPIN_LEFT = 315,
        SPIN_RIGHT = 316,
    };
    static constexpr int firstTag = IDLE_LEFT;
    static constexpr int lastTag = SPIN_RIGHT;
    static constexpr int tagCount = lastTag - firstTag + 1;
    static constexpr float defaultFrameSeconds = 0.2f;

    using FrameLists = ::FrameLists;
    using FrameSeconds = ::FrameSeconds;
    using AnimationMap = std::map<AnimationTagEnum, std::string>;

    // The file key ("idle_right") a tag plays.
    static std::string keyForTag(AnimationTagEnum tag);

    // Registers every frame list as animation name + "_" + key, each frame shown for the key's
    // entry in `seconds` (defaultFrameSeconds without one), and maps every tag to
    // name + "_" + key. Frames missing from the sprite-frame cache are left out with a log line.
    static AnimationMap initAnimations(const std::string& name, const FrameLists& frames,
                                       const FrameSeconds& seconds = {});
    // A new animation of the cached frames, `delay` seconds each; null when no frame is known.
    static engine::Animation* prepareVector(const std::vector<std::string>& frameNames, float delay);
    // A looping animation action for a cached animation; null when the cache lacks it.
    static engine::Action* getActionForTag(const std::string& animationName);
    // The action a tag plays: a death plays once and keeps its last frame, the rest loop.
    static engine::Action* actionForTag(AnimationTagEnum tag, const std::string& animationName);

    static engine::Action* blinkAnimation();
};
