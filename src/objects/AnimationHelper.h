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
    };
    static constexpr int firstTag = IDLE_LEFT;
    static constexpr int lastTag = HIT_RIGHT;

    using FrameLists = ::FrameLists;
    using AnimationMap = std::map<AnimationTagEnum, std::string>;

    // The file key ("idle_right") a tag plays.
    static std::string keyForTag(AnimationTagEnum tag);

    // Registers every frame list as animation name + "_" + key and maps all twelve tags to
    // name + "_" + key. Frames missing from the sprite-frame cache are left out with a log line.
    static AnimationMap initAnimations(const std::string& name, const FrameLists& frames);
    // A new animation of the cached frames, `delay` seconds each; null when no frame is known.
    static engine::Animation* prepareVector(const std::vector<std::string>& frameNames, float delay);
    // A looping animation action for a cached animation; null when the cache lacks it.
    static engine::Action* getActionForTag(const std::string& animationName);

    static engine::Action* blinkAnimation();
};
